#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "device/files.h"
#include "device/http_message.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace VostDigital {

// A request under way. Destroying it aborts it. It is never done in the frame that started it, and
// its end brings a frame, so a routine can wait with WaitUntil.
class HttpTransfer : public Object {
 public:
  explicit HttpTransfer(HttpRequest request) : request_(std::move(request)) {}

  const HttpRequest& request() const { return request_; }
  bool isDone() const { return done_; }
  // Of the answer, 0..1. It stays 0 while the length is unknown, and is 1 after a success.
  float progress() const;
  std::uint64_t bytesReceived() const { return received_; }
  // Meaningful once it is done.
  const HttpResponse& response() const { return response_; }

  // The rest is for implementations of Http, which call them in this order.
  //
  // A `length` of 0 is an unknown one.
  void BeginAnswer(std::int64_t status, std::uint64_t length);
  // False when the bytes could not be stored: go on to Finish.
  bool Receive(std::string_view bytes);
  // With an error, whatever was received is dropped.
  void Finish(const std::string& error = {});

 private:
  friend class Http;

  HttpRequest request_;
  HttpResponse response_;
  std::unique_ptr<FileWriter> file_;
  Status stored_;
  std::uint64_t received_ = 0, length_ = 0;
  bool done_ = false;
  // Last, so that it goes first.
  std::shared_ptr<void> connection_;
};

// Any number of transfers run at once. Certificates are verified. Redirects are followed, but never
// to a local file, and "Authorization" stays with its origin. A connection that is silent for 60 s
// ends with status 0. Nothing is retried or logged.
class Http {
 public:
  virtual ~Http() = default;

  // const HttpResponse response = co_await Service<Http>().Send({.url = url});
  //
  // Stopping the routine aborts the transfer.
  Task<HttpResponse> Send(HttpRequest request);
  // For a caller that follows the progress.
  [[nodiscard]] std::unique_ptr<HttpTransfer> Start(HttpRequest request);

 protected:
  // Starts a request that is not for a local file. Dropping the result aborts it.
  virtual std::shared_ptr<void> Connect(HttpTransfer& transfer) = 0;
};

}  // namespace VostDigital
