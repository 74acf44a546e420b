#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

namespace VostDigital {

// A server on a port of its own. Add the routes, then Start; they run on other threads.
class LoopbackServer {
 public:
  explicit LoopbackServer(
      std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
      : server_(std::move(server)) {
    server_->new_task_queue = [] { return new httplib::ThreadPool(12); };
    server_->set_keep_alive_max_count(1);
    port_ = server_->bind_to_any_port("127.0.0.1");
  }

  ~LoopbackServer() {
    Release();
    server_->stop();
    if (thread_.joinable()) thread_.join();
  }

  httplib::Server* operator->() { return server_.get(); }
  std::string Url(const std::string& path, const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
  }

  void Start() {
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
  }

  // Holds a route back until the test has called Release `times` times.
  void Hold(int times = 1) {
    ++held;
    for (int seen = released_; seen < times; seen = released_) released_.wait(seen);
  }
  void Release(int times = 1000) {
    released_ += times;
    released_.notify_all();
  }
  std::atomic<int> held = 0;

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::atomic<int> released_ = 0;
  int port_ = 0;
};

// An HTTPS server for 127.0.0.1 whose certificate nobody vouches for, to be given to
// LoopbackServer.
inline std::unique_ptr<httplib::Server> SelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  // The server takes its own references to both.
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace VostDigital
