#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "device/http.h"
#include "engine/core/event.h"
#include "engine/json/json.h"
#include "engine/scene/component.h"
#include "server/base_server_connection_manager.h"
#include "server/response_cache.h"
#include "server/server_callbacks.h"

namespace VostDigital::TavioStudio {

// The one job behind every server operation. Each takes the component that runs it first and its
// callback last, builds and starts its request at once, and gives the routine that waits for the
// answer. The callback may be empty. It is called exactly once, in a later frame, unless the
// routine is stopped before: then the request is aborted and no slot changes. Nothing is retried.
//
// The error text is empty exactly on success. It is the server's own body where there is one.
// The status is 0 when no answer of the server came, and so also when what came cannot be read: a
// damaged gzip stream, or a network's sign-in page where a record was expected.
class RequestJob : public BaseServerConnectionManager, public ResponseCache {
 public:
  static constexpr const char* HttpVerbGET = "GET";
  static constexpr const char* HttpVerbHEAD = "HEAD";
  static constexpr const char* HttpVerbPOST = "POST";
  static constexpr const char* HttpVerbPUT = "PUT";
  static constexpr const char* HttpVerbCREATE = "CREATE";
  static constexpr const char* HttpVerbDELETE = "DELETE";
  static constexpr const char* HttpRequestHeaderAuthorization = "Authorization";
  static constexpr const char* HttpRequestHeaderAccept = "Accept";
  static constexpr const char* HttpRequestHeaderContentType = "Content-Type";
  static constexpr const char* HttpRequestHeaderAcceptEncoding = "Accept-Encoding";

  // Whether the server answered the last request to it that has ended, with any status: false
  // after one that no answer ended, such as every request without a connection. True before the
  // first.
  static bool lastRequestReachedServer();
  // Raised when the server answers a request after one that no answer ended: the connection is
  // back. Its listeners run before that request's callback, so a failure there cannot hide it.
  static Event<>& onServerReachedAgain();

 protected:
  using Transfer = std::unique_ptr<HttpTransfer>;

  struct Call {
    // Starts each of its log lines.
    std::string_view tag;
    Transfer transfer;
    // The user name in the address. It is also that user's sign-in key, so the log hides it.
    std::string username;
    // The body is never logged, whatever it holds.
    bool isConfidential = false;
  };

  struct Outcome {
    std::int64_t status = 0;
    std::string error;
    bool hadBody = false;
  };

  // Takes in a successful answer. It throws when it cannot, which fails the call.
  using Reader = std::function<void(std::string_view text)>;
  using Completion = std::function<void(const Outcome&)>;

  static Transfer SendGetJsonWebRequest(std::string url);
  static Transfer SendGetFileWebRequest(std::string url);
  static Transfer SendGetFileWebRequestWithoutAuthorization(std::string url);
  static Transfer SendPostJsonWebRequest(std::string url, std::string json);
  static Transfer SendPutJsonWebRequest(std::string url, std::string json);
  static Transfer SendPostFileWebRequest(std::string url, std::vector<FormSection> form);
  static Transfer SendDeleteWebRequest(std::string url);

  // For an operation whose answer is not read.
  template <class Callback>
  static RoutineHandle Send(Component& owner, Call call, Callback done) {
    return Run(owner, std::move(call), nullptr, Reporting(std::move(done)));
  }

  // For one whose answer goes to the callback.
  template <class Record>
  static RoutineHandle Ask(Component& owner, Call call, ResultCallback<Record> done) {
    return Receive<Record>(owner, std::move(call), [done](const Outcome& outcome, auto record) {
      if (done) done(outcome.status, outcome.error, std::move(record));
    });
  }

  // For one whose answer goes to a slot.
  template <class Record, class Callback>
  static RoutineHandle Fetch(Component& owner, Call call, const ResponseSlot<Record>& slot,
                             Callback done) {
    return Receive<Record>(
        owner, std::move(call),
        [&slot, report = Reporting(std::move(done))](const Outcome& outcome, auto record) {
          Store(slot, std::move(record), outcome.hadBody);
          report(outcome);
        });
  }

  // The steps of the frame, for the operations that load files.
  static WaitUntil EndOf(const HttpTransfer& transfer);
  // By the transport and the status alone.
  static Outcome OutcomeOf(const HttpResponse& response);
  // Writes the log lines of a call that has ended so.
  static void LogResult(const Call& call, const Outcome& outcome);

 private:
  // `take` gets the outcome and the record, which is null on failure.
  template <class Record, class Take>
  static RoutineHandle Receive(Component& owner, Call call, Take take) {
    auto record = std::make_shared<Record>();
    // What a fetch brings takes the place of a copy, so it must be the record. The answer to a post
    // only confirms what was sent, and may lack the stamp.
    const bool isFetch = call.transfer->request().method == HttpVerbGET;
    const auto read = [record, isFetch](std::string_view text) {
      ReadAnswer(text, *record, isFetch);
    };
    return Run(owner, std::move(call), read, [record, take](const Outcome& outcome) {
      take(outcome, outcome.error.empty() ? record : nullptr);
    });
  }

  // When `whole`, a record that names the keys it requires is refused without them, or without
  // any body. Otherwise it takes what there is, and an empty body leaves it as it was made.
  template <class Record>
  static void ReadAnswer(std::string_view text, Record& record, bool whole) {
    if constexpr (Json::Checked<Record>) {
      if (whole) return Json::ReadWhole(text, record);
    }
    if (!text.empty()) Json::ReadInto(text, record);
  }
  // The one answer that is a bare array.
  static void ReadAnswer(std::string_view text, NodeTagsCollection& tags, bool whole);

  static Completion Reporting(ErrorCallback done);
  static Completion Reporting(StatusCallback done);
  static Outcome TryParseRequestResult(const HttpResponse& response, const Reader& read);
  static RoutineHandle Run(Component& owner, Call call, Reader read, Completion done);
  static Routine RunCoroutine(Call call, Reader read, Completion done);
};

}  // namespace VostDigital::TavioStudio
