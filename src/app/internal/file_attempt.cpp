/*
 * Logs a file error with the folders of its path cut out.
 */
#include "app/internal/file_attempt.h"

#include <string>

#include "engine/core/log.h"
#include "state/folder_layout.h"

namespace VostDigital::TavioStudio {

void LogFileFailure(const std::exception& error) {
  std::string text = error.what();
  if (const std::size_t path = text.find(FolderLayout::AppsPersistentDataPath());
      path != std::string::npos) {
    // Cuts up to the last slash before the closing quote, so the file name stays readable.
    text.replace(path, text.rfind('/', text.rfind('"')) - path, "...");
  }
  Log::Error("{}", text);
}

}  // namespace VostDigital::TavioStudio
