#pragma once

#include <array>
#include <string>

#include <curl/curl.h>

#include "device/http.h"
#include "engine/values/time_span.h"

namespace VostDigital {

// One transfer as libcurl sees it. The transfer outlives it.
class CurlCall {
 public:
  explicit CurlCall(HttpTransfer& transfer);
  ~CurlCall();
  CurlCall(const CurlCall&) = delete;
  CurlCall& operator=(const CurlCall&) = delete;

  CURL* handle() const { return handle_; }
  // The clock's uptime when a byte last came or went.
  TimeSpan lastHeard() const { return lastHeard_; }

  void Finish(CURLcode result);
  void Fail(const std::string& error) { transfer_.Finish(error); }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(handle_, option, value);
  }

  void SetBody(const HttpRequest& request);
  void SetHeaders(const HttpRequest& request);
  void BeginAnswer();

  static std::size_t OnHeader(char* bytes, std::size_t size, std::size_t count, void* self);
  static std::size_t OnBody(char* bytes, std::size_t size, std::size_t count, void* self);
  static int OnProgress(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent);

  HttpTransfer& transfer_;
  CURL* handle_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  curl_mime* form_ = nullptr;
  std::array<char, CURL_ERROR_SIZE> error_{};
  TimeSpan lastHeard_;
  curl_off_t moved_ = 0;
  bool answering_ = false;
};

}  // namespace VostDigital
