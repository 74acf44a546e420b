#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "prefs/preference_rules.h"
#include "prefs/preference_values.h"

namespace VostDigital::TavioStudio {

// The preferences of one learner. Each change is saved at once and posted a minute later.
template <class Rules>
class PreferenceInternal final : public StoreInternal {
 public:
  using Record = Rules::Record;

  explicit PreferenceInternal(StoreOwner owner);

  PostedCollection<Rules> store;

  bool Initialize(const std::shared_ptr<Record>& fetched, bool serialize);
  void DeleteAll();
  void DeleteConfirmed();
  Refetch FetchAgain() { return store.FetchAgain(); }
  bool hasUnsavedWork() const override { return store.hasUnsavedWork(); }

  bool ItemExists(std::uint64_t nodeId, std::string_view key);
  std::vector<std::string> GetKeys(std::uint64_t nodeId) const;
  PreferenceValue GetItem(std::uint64_t nodeId, std::string_view key);
  // Nothing changes when the text is the one held, not even the type.
  void SetItem(std::uint64_t nodeId, std::string_view key, PreferenceValue value);

 private:
  using Item = PostedCollection<Rules>::Items::value_type;

  Item* Find(std::uint64_t nodeId, std::string_view key);
};

extern template class PreferenceInternal<PlayerPrefsRules>;
extern template class PreferenceInternal<PlayerPrefsByNodeRules>;

using TavioPlayerPrefsInternal = PreferenceInternal<PlayerPrefsRules>;
using TavioPlayerPrefsByNodeInternal = PreferenceInternal<PlayerPrefsByNodeRules>;

}  // namespace VostDigital::TavioStudio
