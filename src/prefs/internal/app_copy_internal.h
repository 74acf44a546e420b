#pragma once

#include <memory>
#include <string>
#include <utility>

#include "foundation/text/strings.h"
#include "server/runtime_server_manager.h"
#include "store/internal_base.h"
#include "store/per_owner.h"
#include "store/store_file.h"

namespace VostDigital::TavioStudio {

// The local copy of a record that belongs to the app as a whole. `Source` names its Record, its
// kFileName, the two requests kFromServer and kFromInternal, and their kSlot.
template <class Source>
class AppCopyInternal final : public StoreInternal {
 public:
  using Record = Source::Record;

  explicit AppCopyInternal(StoreOwner owner)
      : StoreInternal(std::move(owner)), file(CurrentPath()) {}

  static AppCopyInternal& Current() {
    return PerOwner<AppCopyInternal, StoreOwner::App>::Current();
  }
  static std::string CurrentPath() {
    return IOUtils::CombinePaths({AppState::Current().appFolder(), Source::kFileName});
  }

  StoreFile<Record> file;

  bool Initialize(const std::shared_ptr<Record>& fetched, bool serialize) {
    if (!fetched) return false;
    file.data() = *fetched;
    return serialize && file.Save();
  }

  void DeleteAll(bool triggerUpdate) {
    refetch_.Stop();
    file.Delete();
    if (!triggerUpdate || owner().appId.empty()) return;

    AppState& app = AppState::Current();
    const bool packed = app.contentDownloadMode == AppState::ContentDownloadMode::PreCachedOffline;
    const auto request = packed ? Source::kFromInternal : Source::kFromServer;
    refetch_ = Own(request(app, app.appId, [this](const std::string& error) {
      if (!IsBlank(error)) return Log::Error("{}", error);
      Initialize(Source::kSlot(), true);
    }));
  }

 private:
  RoutineHandle refetch_;
};

}  // namespace VostDigital::TavioStudio
