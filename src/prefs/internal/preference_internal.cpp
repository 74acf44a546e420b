/*
 * Keeps preference items in a store, each found by its node and key, with Rules deciding how an
 * item relates to a node. Reads go through Find or walk the items; SetItem changes an item, saves
 * the file and then asks for a delayed post. Deleting stops the running routines before it touches
 * the store.
 */
#include "prefs/internal/preference_internal.h"

#include <utility>

namespace VostDigital::TavioStudio {

template <class Rules>
PreferenceInternal<Rules>::PreferenceInternal(StoreOwner owner)
    : StoreInternal(std::move(owner)), store(*this) {}

template <class Rules>
bool PreferenceInternal<Rules>::Initialize(const std::shared_ptr<Record>& fetched, bool serialize) {
  // A null record gives false and leaves the store as it was.
  return fetched && store.Install(*fetched, serialize);
}

template <class Rules>
void PreferenceInternal<Rules>::DeleteAll() {
  StopRoutines();
  store.DeleteAll();
}

template <class Rules>
void PreferenceInternal<Rules>::DeleteConfirmed() {
  StopRoutines();
  store.DeleteConfirmed();
}

template <class Rules>
bool PreferenceInternal<Rules>::ItemExists(std::uint64_t nodeId, std::string_view key) {
  return Find(nodeId, key) != nullptr;
}

template <class Rules>
std::vector<std::string> PreferenceInternal<Rules>::GetKeys(std::uint64_t nodeId) const {
  std::vector<std::string> keys;
  for (const Item& item : store.items()) {
    if (Rules::NodeOf(item) == nodeId) keys.push_back(item.key);
  }
  return SortedKeys(std::move(keys));
}

template <class Rules>
PreferenceValue PreferenceInternal<Rules>::GetItem(std::uint64_t nodeId, std::string_view key) {
  const Item* item = Find(nodeId, key);
  // A missing item gives a default PreferenceValue, so ItemExists is the way to tell whether one
  // is stored.
  return item ? PreferenceValue{item->value, item->type} : PreferenceValue();
}

template <class Rules>
void PreferenceInternal<Rules>::SetItem(std::uint64_t nodeId, std::string_view key,
                                        PreferenceValue value) {
  Item* item = Find(nodeId, key);
  // Setting the text that is already there ends here, without a save or a post.
  if (item && item->value == value.text) return;
  if (!item) {
    Item added;
    added.key = key;
    // The branch is dropped at compile time for rules without nodes, so their Item needs no
    // pageNodeId.
    if constexpr (Rules::kByNode) added.pageNodeId = nodeId;
    item = &store.items().emplace_back(std::move(added));
  }
  item->value = std::move(value.text);
  item->type = std::move(value.type);
  item->tutorUsername = tutorUsername();
  // The mark and the other fields are set before Save and the post, so that both find the item
  // complete.
  item->dirty = true;
  store.file().Save();
  store.post.Delayed();
}

// The pointer leads into the store's own items, so it shouldn't be kept once items are added or
// deleted.
template <class Rules>
auto PreferenceInternal<Rules>::Find(std::uint64_t nodeId, std::string_view key) -> Item* {
  for (Item& item : store.items()) {
    if (Rules::NodeOf(item) == nodeId && item.key == key) return &item;
  }
  return nullptr;
}

// The method bodies are visible only in this source file, so another set of rules needs its own
// line here or its users won't link.
template class PreferenceInternal<PlayerPrefsRules>;
template class PreferenceInternal<PlayerPrefsByNodeRules>;

}  // namespace VostDigital::TavioStudio
