/*
 * Starts file transfers as routines on the caller's component and reports back through callbacks.
 * The downloads into memory share one coroutine, wherever their address points; the background
 * download leaves the transfer to the Downloader service, which writes to a path on disk. Both
 * coroutines hand a report to Follow, which repeats it while the transfer runs and gives it once
 * more at the end, and only then do they look at the result and call `done`. Uploads and the
 * picture deletion build a request and pass it to Fetch with a slot for the answer, or to Send
 * without one.
 */
#include "server/file_endpoints.h"

#include "device/downloader.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "foundation/io_utils.h"

namespace VostDigital::TavioStudio {
namespace {

using Report = std::function<void()>;
using Pause = float (*)();

// Holds the report weakly, so that the shared_ptr in Follow is its one lasting owner. A strong
// pointer here would keep the loop going, and calling into data of a finished download, after
// Follow is gone.
Routine ReportRepeatedly(std::weak_ptr<Report> report, Pause pause) {
  // No co_await may come between this check and the lock: after a pause the report can be gone,
  // and lock() would give null.
  while (!report.expired()) {
    (*report.lock())();
    // The pause is asked for again in each round, so a random one differs from round to round.
    co_await WaitForSeconds(pause());
  }
}

// Reports after every pause, and at the end. The end is noticed when it comes, not at the next
// report: sitting out a pause for each of a thousand small files would take minutes.
Routine Follow(Component* owner, WaitUntil end, Report report, Pause pause) {
  // Stopping this routine drops the report, which ends the other one.
  const auto shared = std::make_shared<Report>(std::move(report));
  const RoutineHandle reporter = owner->StartRoutine(ReportRepeatedly(shared, pause));
  co_await end;
  // The reporter stops first, so no repeated report can come after the final one. The wait for the
  // end of the frame then separates that last report from whatever the caller does next, such as
  // calling `done`.
  reporter.Stop();
  (*shared)();
  co_await WaitForEndOfFrame();
}

}  // namespace

// The request is made here, without authorization; the coroutine only waits for it and reports.
RoutineHandle FileEndpoints::DownloadFile(Component& owner, const std::string& url,
                                          TransferCallback progress, DownloadCallback done) {
  return owner.StartRoutine(DownloadFileCoroutine(&owner,
                                                  SendGetFileWebRequestWithoutAuthorization(url),
                                                  std::move(progress), std::move(done)));
}

// Differs from DownloadFile in the request alone. Both run the same coroutine, so both are logged
// under the tag DownloadFile.
RoutineHandle FileEndpoints::DownloadFileWithAuthorization(Component& owner, const std::string& url,
                                                           TransferCallback progress,
                                                           DownloadCallback done) {
  return owner.StartRoutine(DownloadFileCoroutine(&owner, SendGetFileWebRequest(url),
                                                  std::move(progress), std::move(done)));
}

RoutineHandle FileEndpoints::DownloadFileFromServer(Component& owner, const std::string& fileHash,
                                                    TransferCallback progress,
                                                    DownloadCallback done) {
  return DownloadFile(owner, GetPlayerGetDownloadURL(fileHash), std::move(progress),
                      std::move(done));
}

// Takes the same route as a server file, through a web request, with an address made from the hash
// and the type. A caller therefore gets the same callbacks and finds the bytes in the same place.
RoutineHandle FileEndpoints::DownloadFileFromDisk(Component& owner, const std::string& fileHash,
                                                  const std::string& contentType,
                                                  TransferCallback progress,
                                                  DownloadCallback done) {
  return DownloadFile(owner, StoredFileAddress(fileHash, contentType), std::move(progress),
                      std::move(done));
}

// The answer is not parsed on the way: `done` gets the transfer, and reading the JSON in its body
// is up to the caller.
RoutineHandle FileEndpoints::DownloadFileDataFromServer(Component& owner,
                                                        const std::string& fileHash,
                                                        TransferCallback progress,
                                                        DownloadCallback done) {
  return DownloadFileWithAuthorization(owner, GetPlayerGetDownloadDataURL(fileHash),
                                       std::move(progress), std::move(done));
}

RoutineHandle FileEndpoints::DownloadFileFromServerInBackground(
    Component& owner, const std::string& fileHash, const std::string& filePath,
    FractionCallback progress, ErrorCallback done, std::uint64_t expectedSize) {
  // No request is made yet. The address travels as text, and the Downloader is given it once the
  // coroutine runs.
  return owner.StartRoutine(DownloadInBackgroundCoroutine(&owner, GetPlayerGetDownloadURL(fileHash),
                                                          filePath, expectedSize,
                                                          std::move(progress), std::move(done)));
}

RoutineHandle FileEndpoints::UploadFile(Component& owner, const std::string& appId,
                                        const std::string& username, const std::string& filedata,
                                        const std::string& filename, const std::string& filetype,
                                        ErrorCallback done) {
  // An entry of two items is a plain form field, the entry of four is the file itself with its
  // name and type. Name and type are thus sent twice, as fields and with the file.
  Transfer transfer = SendPostFileWebRequest(GetPlayerPostFileUploadURL(),
                                             {{"appId", appId},
                                              {"username", username},
                                              {"filename", filename},
                                              {"contentType", filetype},
                                              {"file", filedata, filename, filetype}});
  // Wraps `done` to log the hash first. It reads the same slot that Fetch is given below; when
  // that holds no answer, nothing is logged and `done` is still called.
  ErrorCallback report = [done = std::move(done)](const std::string& error) {
    if (const auto answer = postFileUploadResponse()) Log::Debug("{}", answer->hash);
    if (done) done(error);
  };
  return Fetch(owner, {"UploadFile", std::move(transfer)}, postFileUploadResponse,
               std::move(report));
}

RoutineHandle FileEndpoints::SendMail(Component& owner, const std::string& appId,
                                      const std::string& languageCode, const std::string& filedata,
                                      const std::string& filename, const std::string& filetype,
                                      StatusCallback done) {
  // The keys are not those of UploadFile: the type goes as "fileType" here and as "contentType"
  // there.
  Transfer transfer =
      SendPostFileWebRequest(GetPlayerPostSendMailURL(), {{"appId", appId},
                                                          {"langCode", languageCode},
                                                          {"fileType", filetype},
                                                          {"file", filedata, filename, filetype}});
  return Send(owner, {"SendMail", std::move(transfer)}, std::move(done));
}

RoutineHandle FileEndpoints::UploadPlayerPicture(Component& owner, const std::string& filedata,
                                                 const std::string& filename,
                                                 const std::string& filetype, StatusCallback done) {
  Transfer transfer = SendPostFileWebRequest(GetPlayerPostPictureUploadURL(),
                                             {{"file", filedata, filename, filetype}});
  return Send(owner, {"UploadPlayerPicture", std::move(transfer)}, std::move(done));
}

RoutineHandle FileEndpoints::DeletePlayerPicture(Component& owner, StatusCallback done) {
  return Send(owner, {"DeletePlayerPicture", SendDeleteWebRequest(GetPlayerDeletePictureURL())},
              std::move(done));
}

Routine FileEndpoints::DownloadFileCoroutine(Component* owner, Transfer transfer,
                                             TransferCallback progress, DownloadCallback done) {
  // The call takes over the transfer, so the parameter is empty from here on and the code below
  // must go through `call.transfer`.
  const Call call{"DownloadFile", std::move(transfer)};
  // Refers to the transfer without owning it. That holds because `call` lives in this coroutine's
  // frame, which waits while Follow runs.
  const auto report = [progress, &transfer = *call.transfer] {
    if (progress) progress(transfer);
  };
  // A transfer of 2.5 seconds is reported at about 0, 1 and 2 seconds, and once more when it ends.
  co_await Follow(owner, EndOf(*call.transfer), report, [] { return 1.0f; });

  const Outcome outcome = OutcomeOf(call.transfer->response());
  LogResult(call, outcome);
  if (done) done(outcome.error, *call.transfer);
}

// The strings come by value because the coroutine outlives the call that started it; references to
// the caller's strings could dangle after the first wait.
Routine FileEndpoints::DownloadInBackgroundCoroutine(Component* owner, std::string url,
                                                     std::string filePath,
                                                     std::uint64_t expectedSize,
                                                     FractionCallback progress,
                                                     ErrorCallback done) {
  Files& files = Service<Files>();
  const std::string fullPath = IOUtils::CombinePaths({files.folders().data, filePath});
  const auto download = Service<Downloader>().Start(url, fullPath, expectedSize);
  // Owns a share of the download, unlike the report for a transfer into memory, which holds a
  // plain reference.
  const auto report = [progress, download] {
    if (progress) progress(download->progress());
  };
  // Pauses between half a second and one and a half let downloads that started together drift
  // apart, instead of reporting in the same frames.
  co_await Follow(owner, EndOf(*download), report, [] { return Random::Range(0.5f, 1.5f); });

  std::string error = download->response().error;
  // An empty error is not taken as proof: the file must also be there. An error from the download
  // itself is kept, since it says more than the missing file would.
  if (error.empty() && !files.FileExists(fullPath)) {
    error = "Download finished but file does not exists: " + fullPath;
  }
  if (done) done(error);
}

}  // namespace VostDigital::TavioStudio
