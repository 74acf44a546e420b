/*
 * Fetches a file's record by its hash, asks the learner if wanted, then downloads the file to a
 * temporary share path and hands that path to the caller. A failure of either request is logged
 * and shown in a dialog, and done is not called.
 */
#include <optional>
#include <utility>

#include "app/internal/download_prompts.h"
#include "app/internal/downloads.h"
#include "device/dialogs.h"
#include "engine/core/runtime.h"
#include "server/runtime_server_manager.h"

namespace VostDigital::TavioStudio::Downloads {
namespace {

using FileRecord = RuntimeServerManager::DonwloadDataResponseObject;

// The loading overlay stays up behind the dialog until OK is pressed, so callers can simply return
// after this.
void ShowDownloadError(const std::string& error) {
  Service<Dialogs>().Show(
      {AppState::GetI18n("app.error", "Error"),
       error,
       {AppState::GetI18n("app.ok", "OK"), [] { AppController::Current().HideLoadingOverlay(); }}});
}

// None after a failure, which has been shown.
Task<std::optional<FileRecord>> FetchFileRecord(std::string hash) {
  std::string failure, body;
  co_await RuntimeServerManager::DownloadFileDataFromServer(
      AppController::Current(), hash, {},
      [&](const std::string& error, const HttpTransfer& transfer) {
        failure = error;
        body = transfer.response().body;
      });
  try {
    // A body that cannot be read as a record takes the same way as a failed request, with the
    // parser's message as the failure.
    if (failure.empty()) co_return Json::Read<FileRecord>(body);
  } catch (const Json::Error& error) {
    failure = error.what();
  }
  Log::Error("Failed to get file data from server due:  {}", failure);
  ShowDownloadError(failure);
  co_return std::nullopt;
}

}  // namespace

Routine FetchToShare(std::string hash, bool prompt, Action canceled,
                     std::function<void(const std::string& path)> done) {
  AppController& app = AppController::Current();
  app.ShowLoadingOverlay(true);
  const std::optional<FileRecord> record = co_await FetchFileRecord(hash);
  if (!record) co_return;
  // The overlay goes before the question is asked; the first progress report brings it back.
  app.HideLoadingOverlay();

  const double bytes = record->contentLength;
  // Without a prompt the canceled action is dropped unused.
  if (prompt && !co_await DownloadPrompts::ConfirmDownload(bytes, std::move(canceled))) co_return;

  const std::string path = FolderLayout::GetShareTempFilePath(hash, record->fileName);
  app.OnDownloadProgressUpdated.Invoke(0);
  co_await RuntimeServerManager::DownloadFileFromServerInBackground(
      app, hash, path,
      [&app](float fraction) {
        app.ShowLoadingOverlay(true);
        app.OnDownloadProgressUpdated.Invoke(fraction);
      },
      [&app, hash, path, bytes, done](const std::string& error) {
        if (!error.empty()) {
          Log::Error("{}: {}", hash, error);
          return ShowDownloadError(error);
        }
        // Listeners get a final 1 whatever fraction was reported last, and the overlay is hidden
        // before done runs.
        app.OnDownloadProgressUpdated.Invoke(1);
        Log::Debug("{}: {:.3f} MB", hash, bytes * AppController::ByteToMegabyte);
        app.HideLoadingOverlay();
        if (done) done(path);
      });
}

}  // namespace VostDigital::TavioStudio::Downloads
