#include "prefs/tavio_app_prefs.h"

#include <algorithm>

#include "prefs/internal/app_copy_internal.h"

namespace VostDigital::TavioStudio {
namespace {

struct AppPrefsSource {
  using Record = AppPrefsData;

  static constexpr auto kFileName = FolderLayout::FileNameAppPreferences;
  static constexpr auto kFromServer = &RuntimeServerManager::GetAppPrefsFromServer;
  static constexpr auto kFromInternal = &RuntimeServerManager::GetAppPrefsFromInternal;
  static constexpr auto& kSlot = RuntimeServerManager::getAppPrefsResponse;
};

using AppPrefsCopy = AppCopyInternal<AppPrefsSource>;

const AppPrefsItem* FindAppPreference(std::string_view key) {
  const auto& items = TavioAppPrefs::appPrefsData().collection;
  const auto found = std::ranges::find(items, key, &AppPrefsItem::key);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

std::string TavioAppPrefs::appPrefsDataFilePath() { return AppPrefsCopy::CurrentPath(); }

const AppPrefsData& TavioAppPrefs::appPrefsData() { return AppPrefsCopy::Current().file.data(); }

bool TavioAppPrefs::Initialize(const std::shared_ptr<AppPrefsData>& fetched, bool serialize) {
  return AppPrefsCopy::Current().Initialize(fetched, serialize);
}

bool TavioAppPrefs::Serialize() { return AppPrefsCopy::Current().file.Save(); }

bool TavioAppPrefs::Deserialize() { return AppPrefsCopy::Current().file.Load(); }

void TavioAppPrefs::DeleteAll(bool triggerUpdate) {
  AppPrefsCopy::Current().DeleteAll(triggerUpdate);
}

bool TavioAppPrefs::HasKey(std::string_view key) { return FindAppPreference(key) != nullptr; }

std::vector<std::string> TavioAppPrefs::GetKeys() {
  std::vector<std::string> keys;
  for (const AppPrefsItem& item : appPrefsData().collection) keys.push_back(item.key);
  return SortedKeys(std::move(keys));
}

PreferenceValue TavioAppPrefs::GetItem(std::string_view key) {
  if (const AppPrefsItem* item = FindAppPreference(key)) return {item->value, item->type};
  Log::Error(R"(There is no key "{}" in TavioAppPrefs.)", key);
  return {};
}

}  // namespace VostDigital::TavioStudio
