/*
 * Serves the platform's requests from memory and lets a caller script faults into the answers. The
 * listener hands a request to State::Serve, which logs it, takes at most one waiting fault and
 * otherwise passes it to Dispatch with the documents. One mutex guards the documents, the log, the
 * faults and the stalled connections, so private helpers such as TakeFault count on the caller
 * holding it. A stalled request sleeps on a condition variable until Release empties the set,
 * which ClearFaults and the destructor also do.
 */
#include "devserver/dev_server.h"

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "devserver/internal/accounts.h"
#include "devserver/internal/listener.h"
#include "devserver/internal/routes.h"

namespace VostDigital::Dev {
namespace {

struct Fault {
  enum class Kind { Replace, Cut, Truncate, Stall };

  Match match;
  Kind kind;
  When when;
  // Read for Replace alone; the other kinds leave it empty.
  Reply reply;
};

}  // namespace

struct DevServer::State {
  // The listener is also built last, so the mutex and the documents exist before its first request
  // can come in.
  explicit State(int port)
      : listener(port, [this](const Request& request, Connection& connection) {
          return Serve(request, connection);
        }) {}

  void Add(Fault fault) {
    const std::lock_guard lock(mutex);
    faults.push_back(std::move(fault));
  }

  // Goes on after a fault is taken, because this request also counts toward the skips of later
  // faults. With two faults for "/login", the second with skip 1, the first login takes the first
  // fault and lowers that skip to 0, and the next login meets the second. Spent faults stay in the
  // list with times 0.
  std::optional<Fault> TakeFault(const Request& request) {
    std::optional<Fault> taken;
    for (Fault& fault : faults) {
      Match& match = fault.match;
      if (request.line().find(match.piece) == std::string::npos) continue;
      if (match.skip > 0) {
        --match.skip;
      } else if (match.times > 0 && !taken) {
        --match.times;
        // A copy, since a stall gives up the lock and the list may change meanwhile.
        taken = fault;
      }
    }
    return taken;
  }

  Reply Serve(const Request& request, Connection& connection) {
    std::unique_lock lock(mutex);
    // Logged before any fault strikes, so Received also shows requests that were cut or are still
    // held.
    received.push_back(request);
    const auto fault = TakeFault(request);
    if (!fault) return Dispatch(documents, request);

    std::optional<Reply> reply;
    // Acting first means that a change to the documents stays even if the client never gets the
    // answer.
    if (fault->when == When::AfterActing) reply = Dispatch(documents, request);
    switch (fault->kind) {
      case Fault::Kind::Replace:
        return fault->reply;
      case Fault::Kind::Cut:
        connection.Cut();
        return {};
      case Fault::Kind::Truncate:
        connection.Truncate();
        break;
      case Fault::Kind::Stall:
        // Once closing is set, nothing is inserted and the wait below ends at once; otherwise a
        // late request would sleep with no further Release to wake it.
        if (!closing) stalled.insert(&connection);
        // Waiting unlocks the mutex, so other requests and Release can go on.
        released.wait(lock, [&] { return !stalled.contains(&connection); });
        break;
    }
    return reply ? *reply : Dispatch(documents, request);
  }

  std::mutex mutex;
  std::condition_variable released;
  Documents documents;
  std::vector<Request> received;
  std::vector<Fault> faults;
  // A pointer here stays valid because its Serve call cannot return before Release removes it.
  std::set<const Connection*> stalled;
  bool closing = false;
  // Last, so that its threads end before the rest goes.
  Listener listener;
};

DevServer::DevServer(int port) : state_(std::make_unique<State>(port)) {}

// Sets closing before Release, so no request can stall in between. The inner block ends first
// because Release takes the same mutex.
DevServer::~DevServer() {
  {
    const std::lock_guard lock(state_->mutex);
    state_->closing = true;
  }
  Release();
}

std::string DevServer::address() const {
  return fmt::format("http://127.0.0.1:{}", state_->listener.port());
}

void DevServer::LoadFolder(const std::filesystem::path& folder) {
  const std::lock_guard lock(state_->mutex);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    // The file en/pages.json below the folder becomes the document "en/pages.json", with forward
    // slashes on every system.
    const std::string name = entry.path().lexically_relative(folder).generic_string();
    const std::ifstream file(entry.path(), std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read " + entry.path().string());
    std::ostringstream content;
    content << file.rdbuf();
    if (name.ends_with(".json") && !Json::accept(content.view())) {
      throw std::runtime_error(entry.path().string() + " is not valid JSON");
    }
    // By the file's time, so that a restart of the server makes no player fetch it again.
    state_->documents.Put(name, content.str(),
                          std::chrono::file_clock::to_sys(entry.last_write_time()));
  }
}

void DevServer::Put(const std::string& name, std::string content) {
  const std::lock_guard lock(state_->mutex);
  state_->documents.Put(name, std::move(content));
}

std::string DevServer::Get(const std::string& name) const {
  const std::lock_guard lock(state_->mutex);
  const std::string* content = state_->documents.Find(name);
  return content ? *content : std::string();
}

void DevServer::AddPlayer(const std::string& username, std::string_view fields) {
  const std::lock_guard lock(state_->mutex);
  Accounts accounts(state_->documents);
  Json player = accounts.Find("username", username).value_or(Json{{"username", username}});
  // Bad JSON throws here, before Save, and leaves the accounts as they were. Fields that are not
  // named keep their values.
  player.update(Json::parse(fields));
  accounts.Save(player);
}

std::string DevServer::TokenOf(std::string_view username) { return Accounts::TokenOf(username); }

void DevServer::SetTime(std::chrono::system_clock::time_point now) {
  const std::lock_guard lock(state_->mutex);
  state_->documents.heldTime = now;
}

std::vector<Request> DevServer::Received(std::string_view piece) const {
  const std::lock_guard lock(state_->mutex);
  std::vector<Request> result;
  for (const Request& request : state_->received) {
    if (request.line().find(piece) != std::string::npos) result.push_back(request);
  }
  return result;
}

void DevServer::ForgetReceived() {
  const std::lock_guard lock(state_->mutex);
  state_->received.clear();
}

void DevServer::Answer(Match match, Reply reply) {
  state_->Add({std::move(match), Fault::Kind::Replace, When::BeforeActing, std::move(reply)});
}

void DevServer::Refuse(Match match, int status, std::string body) {
  Answer(std::move(match), {status, std::move(body)});
}

void DevServer::Garble(Match match, std::string body) {
  state_->Add({std::move(match), Fault::Kind::Replace, When::AfterActing, {200, std::move(body)}});
}

void DevServer::Cut(Match match, When when) {
  state_->Add({std::move(match), Fault::Kind::Cut, when});
}

void DevServer::Truncate(Match match) {
  state_->Add({std::move(match), Fault::Kind::Truncate, When::AfterActing});
}

void DevServer::Stall(Match match, When when) {
  state_->Add({std::move(match), Fault::Kind::Stall, when});
}

void DevServer::Release() {
  const std::lock_guard lock(state_->mutex);
  state_->stalled.clear();
  state_->released.notify_all();
}

int DevServer::stalledCount() const {
  const std::lock_guard lock(state_->mutex);
  return static_cast<int>(std::ranges::count_if(state_->stalled, &Connection::isOpen));
}

void DevServer::ClearFaults() {
  {
    const std::lock_guard lock(state_->mutex);
    // Faults go before the release, so a request that comes after it cannot meet an old stall.
    state_->faults.clear();
  }
  Release();
}

void DevServer::setOnline(bool online) { state_->listener.online = online; }

}  // namespace VostDigital::Dev
