#include "devserver/internal/listener.h"

#include <cerrno>
#include <list>
#include <span>
#include <system_error>

#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "devserver/internal/text.h"

namespace VostDigital::Dev {
namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";

// One request and its answer. The library speaks the protocol, through this stream rather than its
// own: that one can be neither cut nor asked for the headers as they were sent.
class Exchange final : public Connection, httplib::Stream, httplib::Server {
 public:
  Exchange(int socket, const Listener::Handler& handler)
      : socket_(socket), handler_(handler), thread_([this] { Run(); }) {}

  ~Exchange() override {
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
  }

  bool isOver() const { return over_; }
  bool isOpen() const override {
    pollfd hangUp{socket_, POLLRDHUP};
    return poll(&hangUp, 1, 0) == 0;
  }
  void Cut() override { cut_ = true; }
  void Truncate() override { truncated_ = true; }

 private:
  void Run() {
    const auto plain = [this](const httplib::Request& in, httplib::Response& out) {
      Respond(in, {.body = in.body}, out);
    };
    const auto withBody = [this](const httplib::Request& in, httplib::Response& out,
                                 const httplib::ContentReader& reader) {
      Request request;
      if (ReadBody(in, reader, request)) return Respond(in, std::move(request), out);
      out.status = 400;
    };
    Get(".*", plain).Delete(".*", plain).Post(".*", withBody).Put(".*", withBody);

    bool closed = false;
    process_request(*this, true, closed, nullptr);
    if (!cut_) SendAnswer();
    shutdown(socket_, SHUT_WR);
    over_ = true;
  }

  static bool ReadBody(const httplib::Request& in, const httplib::ContentReader& reader,
                       Request& request) {
    std::string* target = &request.body;
    const auto append = [&](const char* data, std::size_t size) {
      target->append(data, size);
      return true;
    };
    const auto beginPart = [&](const httplib::MultipartFormData& part) {
      request.form.push_back({part.name, {}, part.filename, part.content_type});
      target = &request.form.back().content;
      return true;
    };
    return in.is_multipart_form_data() ? reader(beginPart, append) : reader(append);
  }

  void Respond(const httplib::Request& in, Request request, httplib::Response& out) {
    request.verb = in.method;
    request.path = in.target;
    const auto lines = Split(head_.substr(0, head_.find(kEndOfHead)), "\r\n");
    for (const std::string& line : std::span(lines).subspan(1)) {
      const std::size_t colon = line.find(':'), value = line.find_first_not_of(' ', colon + 1);
      request.headers.emplace_back(line.substr(0, colon),
                                   line.substr(std::min(value, line.size())));
    }

    const Reply reply = handler_(request, *this);
    // Left unset, it becomes 200, or 206 for a range.
    if (reply.status != 200) out.status = reply.status;
    out.set_content(reply.body, reply.contentType);
    for (const auto& [name, value] : reply.headers) out.set_header(name, value);
  }

  void SendAnswer() const {
    std::string_view rest = answer_;
    if (truncated_) {
      const std::size_t bodySize = rest.size() - rest.find(kEndOfHead) - kEndOfHead.size();
      rest.remove_suffix(bodySize - bodySize / 2);
    }
    while (!rest.empty()) {
      const ssize_t sent = send(socket_, rest.data(), rest.size(), MSG_NOSIGNAL);
      if (sent <= 0) return;
      rest.remove_prefix(sent);
    }
  }

  ssize_t read(char* data, std::size_t size) override {
    // A client that waits for "100 Continue" needs it before it sends more.
    SendAnswer();
    answer_.clear();
    const ssize_t count = recv(socket_, data, size, 0);
    if (count > 0 && !head_.ends_with(kEndOfHead)) head_.append(data, count);
    return count;
  }
  ssize_t write(const char* data, std::size_t size) override {
    answer_.append(data, size);
    return static_cast<ssize_t>(size);
  }
  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  void get_remote_ip_and_port(std::string&, int&) const override {}
  void get_local_ip_and_port(std::string&, int&) const override {}
  socket_t socket() const override { return socket_; }

  const int socket_;
  const Listener::Handler& handler_;
  std::string head_, answer_;
  bool cut_ = false, truncated_ = false;
  std::atomic<bool> over_ = false;
  std::thread thread_;
};

}  // namespace

Listener::Listener(int port, Handler handler)
    : handler_(std::move(handler)), socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  const int reuse = 1;
  if (setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0 ||
      bind(socket_, generic, size) != 0 || listen(socket_, SOMAXCONN) != 0 ||
      getsockname(socket_, generic, &size) != 0) {
    const int error = errno;
    close(socket_);
    throw std::system_error(error, std::generic_category(),
                            fmt::format("Cannot listen on port {}", port));
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { AcceptAll(); });
}

Listener::~Listener() {
  shutdown(socket_, SHUT_RDWR);
  thread_.join();
  close(socket_);
}

void Listener::AcceptAll() {
  std::list<Exchange> exchanges;
  while (true) {
    const int client = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0 && errno == EINVAL) return;  // The socket has been shut down.
    exchanges.remove_if([](const Exchange& exchange) { return exchange.isOver(); });
    if (client < 0) continue;
    if (online) {
      exchanges.emplace_back(client, handler_);
    } else {
      close(client);
    }
  }
}

}  // namespace VostDigital::Dev
