#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "devserver/messages.h"

namespace VostDigital::Dev {

// The connection of the request being answered.
class Connection {
 public:
  virtual ~Connection() = default;

  // False once the client has hung up.
  virtual bool isOpen() const = 0;
  // None of the answer is sent.
  virtual void Cut() = 0;
  // The head and half the body are sent.
  virtual void Truncate() = 0;
};

// Serves HTTP on a loopback port. Each request has a connection and a thread of its own, so that
// holding or cutting one touches no other.
class Listener {
 public:
  using Handler = std::function<Reply(const Request&, Connection&)>;

  Listener(int port, Handler handler);
  // Hangs up on the clients and waits for the handlers that are running.
  ~Listener();

  int port() const { return port_; }
  std::atomic<bool> online = true;

 private:
  void AcceptAll();

  Handler handler_;
  int socket_;
  int port_;
  std::thread thread_;
};

}  // namespace VostDigital::Dev
