/*
 * Downloads a set of files through a fixed number of workers that share one position in the list,
 * each taking the next file until none is left. Every transfer reports its fraction, which is
 * folded into a running total and raised as overall progress. Each worker holds the set by shared
 * pointer, so it lives as long as any of them runs.
 */
#include "app/internal/file_set_download.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/internal/download_contents.h"
#include "foundation/io_utils.h"
#include "server/runtime_server_manager.h"

namespace VostDigital::TavioStudio {

// `arrived_` and `totalBytes_` are computed from `files_`, so it must stay declared before them.
FileSetDownload::FileSetDownload(std::vector<PageContentData> files)
    : files_(std::move(files)),
      arrived_(files_.size()),
      totalBytes_(DownloadContents::SizeOf(files_)) {}

Routine FileSetDownload::Run(std::vector<PageContentData> files) {
  const auto set = std::make_shared<FileSetDownload>(std::move(files));
  set->app_.OnDownloadProgressUpdated.Invoke(0);
  std::vector<RoutineHandle> workers(kTransfersAtOnce);
  for (RoutineHandle& worker : workers) worker = set->app_.StartRoutine(Work(set));
  for (const RoutineHandle& worker : workers) co_await worker;
}

Routine FileSetDownload::Work(std::shared_ptr<FileSetDownload> set) {
  while (set->next_ < set->files_.size()) co_await set->Transfer(set->next_++);
}

Routine FileSetDownload::Transfer(std::size_t index) {
  const PageContentData& file = files_[index];
  // Another download has brought it meanwhile. A new transfer would take it away again.
  if (DownloadContents::IsStored(file)) co_return Finish(index, {});

  const std::string path = DownloadContents::PathOf(file);
  try {
    FolderLayout::PrepareStoreFolder(path);
  } catch (const IOError& error) {
    // The error ends this file only; the worker goes on to the next.
    co_return Finish(index, error.what());
  }
  co_await RuntimeServerManager::DownloadFileFromServerInBackground(
      app_, file.value, path, [this, index](float fraction) { SetProgress(index, fraction); },
      [this, index](const std::string& error) { Finish(index, error); }, file.size);
}

void FileSetDownload::SetProgress(std::size_t index, float fraction) {
  const bool hasSizes = totalBytes_ > 0;
  const double whole = hasSizes ? static_cast<double>(files_[index].size) : 1;
  // Without sizes a file weighs 1 and truncation keeps it at 0 until it is complete, so one of
  // four files gives 0.25.
  const double arrived = std::trunc(whole * fraction);
  // Adds only the gain since the last report: a file of 100 bytes going from 0.3 to 0.5 adds 20.
  totalArrived_ += arrived - std::exchange(arrived_[index], arrived);
  app_.OnDownloadProgressUpdated.Invoke(
      std::min(totalArrived_ / (hasSizes ? totalBytes_ : static_cast<double>(files_.size())), 1.0));
}

// An empty error means success. A failed file keeps the progress it had reached.
void FileSetDownload::Finish(std::size_t index, const std::string& error) {
  const PageContentData& file = files_[index];
  if (!error.empty()) return Log::Error("{}: {}", file.value, error);
  SetProgress(index, 1);
  Log::Debug("{}: {:.3f} MB", file.value,
             static_cast<double>(file.size) * AppController::ByteToMegabyte);
}

}  // namespace VostDigital::TavioStudio
