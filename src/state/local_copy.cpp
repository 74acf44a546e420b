#include "state/local_copy.h"

#include "state/app_state.h"

namespace VostDigital::TavioStudio::LocalCopy {

bool IsKept() {
  return AppState::Current().contentDownloadMode != AppState::ContentDownloadMode::Live;
}

void Delete(const std::string& path) {
  if (IsKept()) IOUtils::DeleteFile(path);
}

}  // namespace VostDigital::TavioStudio::LocalCopy
