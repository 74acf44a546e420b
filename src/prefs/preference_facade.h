#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "prefs/preference_engine.h"

namespace VostDigital::TavioStudio {

// What the four facades of learner preferences have in common. docs/stores.md has the rules that
// all stores share.
//
// The stores that are kept by node offer each keyed operation twice: with a node's id in front, and
// without for the current node. A getter gives its default for a missing key and for an empty text,
// and throws TypeMismatch for a value of another kind.
template <class Rules, StoreOwner (*kOwner)()>
class PreferenceFacade {
 public:
  using Engine = PreferenceEngine<Rules>;
  using Record = Rules::Record;

  static Engine& manager() { return Slot::Current(); }

  // Puts a fetched collection under the unsent items; null is ignored. True when it was saved.
  static bool Initialize(const std::shared_ptr<Record>& fetched, bool serialize) {
    return manager().Initialize(fetched, serialize);
  }
  // The same into the file of any player.
  static bool Mirror(const std::string& username, const std::shared_ptr<Record>& fetched)
    requires(kOwner == StoreOwner::Player)
  {
    return Slot::With(StoreOwner::Member(username),
                      [&fetched](Engine& engine) { return engine.Initialize(fetched, true); });
  }

  static bool Serialize() { return manager().store.file().Save(); }
  static bool Deserialize() { return manager().store.file().Load(); }
  static void DeleteAll(bool triggerUpdate, bool deleteManager) {
    Slot::Delete(&Engine::DeleteAll, triggerUpdate, deleteManager);
  }
  // The same, except that unsent items stay in their owner's file.
  static void DeleteConfirmed(bool triggerUpdate, bool deleteManager) {
    Slot::Delete(&Engine::DeleteConfirmed, triggerUpdate, deleteManager);
  }

  static bool IsDirty() { return manager().store.IsDirty(); }
  // Ends when the post under way has.
  static RoutineHandle WaitForPost() { return manager().StartRoutine(post().WaitUntilIdle()); }

  static bool HasKey(std::string_view key) { return manager().ItemExists(ImpliedNode(), key); }
  static bool HasKey(std::uint64_t pageNodeId, std::string_view key)
    requires Rules::kByNode
  {
    return manager().ItemExists(pageNodeId, key);
  }

  static std::vector<std::string> GetKeys() { return manager().GetKeys(ImpliedNode()); }
  static std::vector<std::string> GetKeys(std::uint64_t pageNodeId)
    requires Rules::kByNode
  {
    return manager().GetKeys(pageNodeId);
  }

#define TYPED_ACCESS(Name, Type)                                                                  \
  static void Set##Name(std::string_view key, const Type& value) {                                \
    manager().SetItem(ImpliedNode(), key, PreferenceValue::Of(value));                            \
  }                                                                                               \
  static void Set##Name(std::uint64_t pageNodeId, std::string_view key, const Type& value)        \
    requires Rules::kByNode                                                                       \
  {                                                                                               \
    manager().SetItem(pageNodeId, key, PreferenceValue::Of(value));                               \
  }                                                                                               \
  static Type Get##Name(std::string_view key, const Type& defaultValue) {                         \
    return manager().GetItem(ImpliedNode(), key).Or(defaultValue);                                \
  }                                                                                               \
  static Type Get##Name(std::uint64_t pageNodeId, std::string_view key, const Type& defaultValue) \
    requires Rules::kByNode                                                                       \
  {                                                                                               \
    return manager().GetItem(pageNodeId, key).Or(defaultValue);                                   \
  }
  PREFERENCE_KINDS(TYPED_ACCESS)
#undef TYPED_ACCESS

 protected:
  static std::string filePath() { return kOwner().PathOf(Rules::kFileName); }
  static const Record& data() { return manager().store.file().data(); }
  static DelayedPost& post() { return manager().store.post; }

 private:
  using Slot = EngineSlot<Engine, kOwner>;

  static std::uint64_t ImpliedNode() {
    return Rules::kByNode ? AppState::Current().currentNodeId : 0;
  }
};

}  // namespace VostDigital::TavioStudio
