#include "server/request_job.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "foundation/encryption_utils.h"
#include "foundation/model/node_access.h"
#include "foundation/text/strings.h"
#include "server/log_privacy.h"

namespace VostDigital::TavioStudio {
namespace {

constexpr const char* kJsonType = "application/json; charset=UTF-8";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

HttpHeader Authorization() {
  const auto login = ResponseCache::loginResponse();
  return {RequestJob::HttpRequestHeaderAuthorization, login ? login->access_token : ""};
}

HttpHeader AcceptJson() { return {RequestJob::HttpRequestHeaderAccept, kJsonType}; }

// Of the requests to the server, not of those for local files or other hosts.
struct ServerReach {
  bool reached = true;
  Event<> reachedAgain;
};

std::unique_ptr<HttpTransfer> Start(HttpRequest request) {
  return Service<Http>().Start(std::move(request));
}

std::unique_ptr<HttpTransfer> StartWithJson(const char* verb, std::string url, std::string json) {
  return Start(
      {verb,
       std::move(url),
       {Authorization(), {RequestJob::HttpRequestHeaderContentType, kJsonType}, AcceptJson()},
       std::move(json)});
}

}  // namespace

auto RequestJob::SendGetJsonWebRequest(std::string url) -> Transfer {
  return Start({HttpVerbGET, std::move(url), {Authorization(), AcceptJson()}});
}

auto RequestJob::SendGetFileWebRequest(std::string url) -> Transfer {
  return Start({HttpVerbGET, std::move(url), {Authorization()}});
}

auto RequestJob::SendGetFileWebRequestWithoutAuthorization(std::string url) -> Transfer {
  return Start({HttpVerbGET, std::move(url)});
}

auto RequestJob::SendPostJsonWebRequest(std::string url, std::string json) -> Transfer {
  return StartWithJson(HttpVerbPOST, std::move(url), std::move(json));
}

auto RequestJob::SendPutJsonWebRequest(std::string url, std::string json) -> Transfer {
  return StartWithJson(HttpVerbPUT, std::move(url), std::move(json));
}

auto RequestJob::SendPostFileWebRequest(std::string url, std::vector<FormSection> form)
    -> Transfer {
  return Start(
      {HttpVerbPOST, std::move(url), {Authorization(), AcceptJson()}, {}, std::move(form)});
}

auto RequestJob::SendDeleteWebRequest(std::string url) -> Transfer {
  return Start({HttpVerbDELETE, std::move(url), {Authorization(), AcceptJson()}});
}

bool RequestJob::lastRequestReachedServer() { return Service<ServerReach>().reached; }

Event<>& RequestJob::onServerReachedAgain() { return Service<ServerReach>().reachedAgain; }

WaitUntil RequestJob::EndOf(const HttpTransfer& transfer) {
  return WaitUntil([&transfer] { return transfer.isDone(); });
}

auto RequestJob::OutcomeOf(const HttpResponse& response) -> Outcome {
  if (response.ok()) return {response.status};
  // Callers take a blank error text for success.
  return {response.status, IsBlank(response.body) ? response.error : response.body};
}

auto RequestJob::TryParseRequestResult(const HttpResponse& response, const Reader& read)
    -> Outcome {
  if (!response.ok()) return OutcomeOf(response);

  std::string_view text = response.body;
  std::optional<std::string> unpacked;
  if (EncryptionUtils::IsGZip(text)) {
    unpacked = EncryptionUtils::GZipDecompress(text);
    if (!unpacked) return {0, "The answer is damaged."};
    text = *unpacked;
  }
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  try {
    if (read) read(text);
  } catch (const Json::Error& error) {
    return {0, fmt::format("The answer is not the one expected. {}", error.what())};
  }
  return {.status = response.status, .hadBody = !text.empty()};
}

void RequestJob::LogResult(const Call& call, const Outcome& outcome) {
  const HttpRequest& request = call.transfer->request();
  const std::int64_t status = call.transfer->response().status;
  if (outcome.error.empty()) return Log::Debug("{} response: {}", call.tag, status);

  Log::Error("{} url: {}", call.tag, AddressForLog(request.url, Segment(call.username)));
  if (!call.isConfidential && !request.body.empty() &&
      WithoutSecrets(request.body) == request.body) {
    Log::Error("{} json: {}", call.tag, request.body);
  }
  Log::Error("{} response: {}", call.tag, status);
}

void RequestJob::ReadAnswer(std::string_view text, NodeTagsCollection& tags, bool /*whole*/) {
  if (!text.empty()) Json::ReadInto(text, tags.collection);
}

auto RequestJob::Reporting(ErrorCallback done) -> Completion {
  return [done = std::move(done)](const Outcome& outcome) {
    if (done) done(outcome.error);
  };
}

auto RequestJob::Reporting(StatusCallback done) -> Completion {
  return [done = std::move(done)](const Outcome& outcome) {
    if (done) done(outcome.status, outcome.error);
  };
}

RoutineHandle RequestJob::Run(Component& owner, Call call, Reader read, Completion done) {
  return owner.StartRoutine(RunCoroutine(std::move(call), std::move(read), std::move(done)));
}

Routine RequestJob::RunCoroutine(Call call, Reader read, Completion done) {
  co_await EndOf(*call.transfer);
  const Outcome outcome = TryParseRequestResult(call.transfer->response(), read);
  const std::string host = GetHostURL();
  bool cameBack = false;
  if (!host.empty() && call.transfer->request().url.starts_with(host + '/')) {
    ServerReach& reach = Service<ServerReach>();
    cameBack = !reach.reached && outcome.status != 0;
    reach.reached = outcome.status != 0;
  }
  LogResult(call, outcome);
  if (cameBack) Service<ServerReach>().reachedAgain.Invoke();
  done(outcome);
}

}  // namespace VostDigital::TavioStudio
