#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/app_controller.h"

namespace VostDigital::TavioStudio {

// Brings files into the local store, a few at a time, and raises OnDownloadProgressUpdated. A file
// that fails is logged and stays missing.
class FileSetDownload {
 public:
  static constexpr std::size_t kTransfersAtOnce = 10;

  // Ends when every file has arrived or failed.
  static Routine Run(std::vector<PageContentData> files);

  explicit FileSetDownload(std::vector<PageContentData> files);

 private:
  static Routine Work(std::shared_ptr<FileSetDownload> set);
  Routine Transfer(std::size_t index);
  void SetProgress(std::size_t index, float fraction);
  void Finish(std::size_t index, const std::string& error);

  AppController& app_ = AppController::Current();
  std::vector<PageContentData> files_;
  // In bytes, or in files when none has a size.
  std::vector<double> arrived_;
  double totalBytes_, totalArrived_ = 0;
  std::size_t next_ = 0;
};

}  // namespace VostDigital::TavioStudio
