#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "device/http.h"
#include "device/internal/curl_http.h"

namespace VostDigital {

// Notes every request that is not for a local file. The handler answers it at once or passes it on:
// to the real client if there is one, else to `pending`, where it waits for the test.
//
// An answer is {200, body} or {404, body}; one with status 0 is a connection that failed.
class FakeHttp final : public Http {
 public:
  std::vector<HttpRequest> requests;
  std::function<std::optional<HttpResponse>(const HttpRequest&)> handler;
  // See DeviceTest::UseRealHttp.
  std::unique_ptr<CurlHttp> real;

  // Oldest first, without those that were aborted.
  std::vector<HttpTransfer*> pending() const;
  void Answer(HttpTransfer& transfer, const HttpResponse& response);
  // Answers the oldest pending request. Throws when there is none.
  void AnswerNext(const HttpResponse& response) { Answer(*pending().at(0), response); }

 private:
  std::shared_ptr<void> Connect(HttpTransfer& transfer) override;

  std::vector<Ref<HttpTransfer>> pending_;
};

}  // namespace VostDigital
