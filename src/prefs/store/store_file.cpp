#include "prefs/store/store_file.h"

#include "device/files.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace VostDigital::TavioStudio {
namespace {

// The folder is named after the user, whose name is also a sign-in key.
std::string_view NameForLog(std::string_view path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

bool StoreFileBase::exists() const { return Service<Files>().FileExists(path_); }

auto StoreFileBase::Read(const std::function<void(std::string_view)>& parse) const -> Found {
  opened_ = true;
  if (exists()) {
    const Result<std::string> text = Service<Files>().Read(path_);
    if (!text) {
      Log::Error("Could not read {}. {}", NameForLog(path_), text.error());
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
  for (int number = 2; files.FileExists(aside); ++number) {
    aside = fmt::format("{}.damaged{}", path_, number);
  }
  const Status moved = files.Move(path_, aside);
  if (moved) {
    Log::Error("A damaged file was set aside as {}. {}", NameForLog(aside), reason);
  } else {
    Log::Error("Could not set the damaged {} aside. {}", NameForLog(path_), moved.error);
  }
  return static_cast<bool>(moved);
}

bool StoreFileBase::Write(std::string_view text) {
  const Status written = Service<Files>().Write(path_, text);
  if (!written) Log::Error("Could not save {}. {}", NameForLog(path_), written.error);
  unsaved_ = !written;
  if (written) known_ = true;
  return !unsaved_;
}

void StoreFileBase::Remove() {
  opened_ = true;
  unsaved_ = false;
  if (!LocalCopy::IsKept()) return;
  known_ = true;
  if (onMissing) onMissing();
  if (const Status deleted = Service<Files>().Delete(path_); !deleted) {
    Log::Error("Could not delete {}. {}", NameForLog(path_), deleted.error);
    unsaved_ = true;
  }
}

}  // namespace VostDigital::TavioStudio
