#include "prefs/tavio_template_prefs.h"

#include <algorithm>
#include <optional>
#include <span>

#include "prefs/internal/app_copy_internal.h"
#include "prefs/link_parameters.h"

namespace VostDigital::TavioStudio {
namespace {

struct TemplatePrefsSource {
  using Record = TemplatePrefsData;

  static constexpr auto kFileName = FolderLayout::FileNameTemplatePreferences;
  static constexpr auto kFromServer = &RuntimeServerManager::GetTemplatePrefsFromServer;
  static constexpr auto kFromInternal = &RuntimeServerManager::GetTemplatePrefsFromInternal;
  static constexpr auto& kSlot = RuntimeServerManager::getTemplatePrefsResponse;
};

using TemplatePrefsCopy = AppCopyInternal<TemplatePrefsSource>;

std::span<PageNodePrefsItem> ParametersOf(TemplatePrefsCopy& copy, std::uint64_t nodeId) {
  for (TemplatePrefsItem& entry : copy.file.data().collection) {
    if (entry.pageNode.id == nodeId) return entry.pageNodePrefs;
  }
  return {};
}

PageNodePrefsItem* FindParameter(TemplatePrefsCopy& copy, std::uint64_t nodeId,
                                 std::string_view key) {
  const auto parameters = ParametersOf(copy, nodeId);
  const auto found = std::ranges::find(parameters, key, &PageNodePrefsItem::templateKey);
  return found == parameters.end() ? nullptr : &*found;
}

void TakeStoredValue(TemplatePrefsCopy& copy, std::uint64_t nodeId, std::string_view key,
                     const std::string& text) {
  PageNodePrefsItem* item = FindParameter(copy, nodeId, key);
  // Only the server knows the type of a new parameter.
  if (!item) return copy.DeleteAll(true);
  if (std::exchange(item->pageNodeValue, text) != text) copy.file.Save();
}

}  // namespace

std::string TavioTemplatePrefs::templatePrefsDataFilePath() {
  return TemplatePrefsCopy::CurrentPath();
}

const TemplatePrefsData& TavioTemplatePrefs::templatePrefsData() {
  return TemplatePrefsCopy::Current().file.data();
}

bool TavioTemplatePrefs::Initialize(const std::shared_ptr<TemplatePrefsData>& fetched,
                                    bool serialize) {
  return TemplatePrefsCopy::Current().Initialize(fetched, serialize);
}

bool TavioTemplatePrefs::Serialize() { return TemplatePrefsCopy::Current().file.Save(); }

bool TavioTemplatePrefs::Deserialize() { return TemplatePrefsCopy::Current().file.Load(); }

void TavioTemplatePrefs::DeleteAll(bool triggerUpdate) {
  TemplatePrefsCopy::Current().DeleteAll(triggerUpdate);
}

bool TavioTemplatePrefs::HasKey(std::uint64_t nodeId, std::string_view key) {
  return FindParameter(TemplatePrefsCopy::Current(), nodeId, key) != nullptr;
}

std::vector<std::string> TavioTemplatePrefs::GetKeys(std::uint64_t nodeId) {
  std::vector<std::string> keys;
  for (const PageNodePrefsItem& item : ParametersOf(TemplatePrefsCopy::Current(), nodeId)) {
    keys.push_back(item.templateKey);
  }
  return SortedKeys(std::move(keys));
}

std::map<std::string, Value> TavioTemplatePrefs::GetValues(std::uint64_t nodeId) {
  std::map<std::string, Value> values;
  for (const std::string& key : GetKeys(nodeId)) values.emplace(key, GetItem(nodeId, key).Read());
  return values;
}

std::uint64_t TavioTemplatePrefs::CurrentNode() { return AppState::Current().currentNodeId; }

PreferenceValue TavioTemplatePrefs::GetItem(std::uint64_t nodeId, std::string_view key) {
  const PageNodePrefsItem* item = FindParameter(TemplatePrefsCopy::Current(), nodeId, key);
  if (!item) {
    Log::Error(R"(There is no key "{}" in node id {} in TavioTemplatePrefs.)", key, nodeId);
    return {};
  }
  std::optional<std::string> overridden;
  if (nodeId == CurrentNode()) {
    overridden = LinkParameter(AppState::Current().currentLinkParams, key);
  }
  return {overridden.value_or(item->pageNodeValue), item->templateType};
}

RoutineHandle TavioTemplatePrefs::UpdateItemInServer(std::uint64_t nodeId, const std::string& key,
                                                     const std::string& text, DoneCallback done) {
  TemplatePrefsCopy& copy = TemplatePrefsCopy::Current();
  return copy.Own(RuntimeServerManager::PutTemplatePrefs(
      AppState::Current(), copy.owner().appId, nodeId, key, text,
      [&copy, nodeId, key, text, done = std::move(done)](std::int64_t status,
                                                         const std::string& error) {
        if (status == 200) {
          TakeStoredValue(copy, nodeId, key, text);
        } else {
          Log::Error("{}", error);
        }
        if (done) done(status == 200);
      }));
}

}  // namespace VostDigital::TavioStudio
