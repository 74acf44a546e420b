/*
 * Reads, writes and deletes one record's file, and keeps flags that tell how memory and disk stand
 * to each other. Read and Remove report a missing file through onMissing, and a damaged one is
 * renamed first so that it counts as missing. Failures are logged and end in a flag or a result.
 */
#include "store/store_file.h"

#include "device/files.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace VostDigital::TavioStudio {

bool StoreFileBase::exists() const { return Service<Files>().FileExists(path_); }

auto StoreFileBase::Read(const std::function<void(std::string_view)>& parse) const -> Found {
  opened_ = true;
  if (exists()) {
    const Result<std::string> text = Service<Files>().Read(path_);
    if (!text) {
      LogFailure("could not be read", text.error());
      // known_ stays false here, so a StoreFile with a recover function tries the file again
      // before it overwrites it.
      return Found::Unreadable;
    }
    try {
      parse(*text);
      known_ = true;
      return Found::Record;
    } catch (const Json::Error& error) {
      if (!SetAside(error.what())) return Found::Unreadable;
    }
  }
  known_ = true;
  if (onMissing) onMissing();
  return Found::Nothing;
}

bool StoreFileBase::SetAside(std::string_view reason) const {
  Files& files = Service<Files>();
  std::string aside = path_ + ".damaged";
  // Earlier damaged copies are kept: the names tried are NAME.damaged, NAME.damaged2,
  // NAME.damaged3 and so on.
  for (int number = 2; files.FileExists(aside); ++number) {
    aside = fmt::format("{}.damaged{}", path_, number);
  }
  const Status moved = files.Move(path_, aside);
  if (moved) {
    LogFailure("is damaged and was set aside", std::string(reason));
  } else {
    LogFailure("is damaged and could not be set aside", moved.error);
  }
  return static_cast<bool>(moved);
}

bool StoreFileBase::Write(std::string_view text) {
  const Status written = Service<Files>().Write(path_, text);
  if (!written) LogFailure("could not be saved", written.error);
  unsaved_ = !written;
  if (written) known_ = true;
  return !unsaved_;
}

void StoreFileBase::Remove() {
  opened_ = true;
  unsaved_ = false;
  if (!LocalCopy::IsKept()) return;
  known_ = true;
  // Called before the deletion, so a stamp cleared by it cannot outlive the file.
  if (onMissing) onMissing();
  if (const Status deleted = Service<Files>().Delete(path_); !deleted) {
    LogFailure("could not be deleted", deleted.error);
    // The next Save or Load then writes the emptied record over the file that stayed.
    unsaved_ = true;
  }
}

void StoreFileBase::LogFailure(std::string_view what, std::string reason) const {
  // The folder is named after the user, whose name is also a sign-in key.
  const std::string folder = IOUtils::GetDirectoryName(path_);
  if (const std::size_t at = reason.find(folder); at != std::string::npos) {
    reason.replace(at, folder.size(), "...");
  }
  Log::Error("{} {}. {}", path_.substr(path_.rfind('/') + 1), what, reason);
}

}  // namespace VostDigital::TavioStudio
