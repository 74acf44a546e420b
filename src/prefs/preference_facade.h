#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "prefs/preference_rules.h"
#include "prefs/preference_values.h"
#include "store/refetch.h"
#include "store/store_owner.h"

namespace VostDigital::TavioStudio {

class DelayedPost;
template <class Rules>
class PreferenceInternal;

// What the four facades of learner preferences have in common. docs/stores.md has the rules that
// all stores share.
//
// The stores that are kept by node offer each keyed operation twice: with a node's id in front, and
// without for the current node. A getter gives its default for a missing key and for an empty text,
// and throws TypeMismatch for a value of another kind.
template <class Rules, StoreOwner (*kOwner)()>
class PreferenceFacade {
 public:
  using Internal = PreferenceInternal<Rules>;
  using Record = Rules::Record;

  static Internal& manager();

  // Puts a fetched collection under the unsent items; null is ignored. True when it was saved.
  static bool Initialize(const std::shared_ptr<Record>& fetched, bool serialize);
  // The same into the file of any player.
  static bool Mirror(const std::string& username, const std::shared_ptr<Record>& fetched)
    requires(kOwner == StoreOwner::Player);

  static bool Serialize();
  static bool Deserialize();
  static void DeleteAll(bool deleteManager);
  // The same, except that unsent items stay in their owner's file.
  static void DeleteConfirmed(bool deleteManager);
  // For a refresh: the server's collection takes the place of the copy once it is answered.
  static Refetches FetchAgain();

  static bool IsDirty();
  // Ends when the post under way has.
  static RoutineHandle WaitForPost();

  static bool HasKey(std::string_view key);
  static bool HasKey(std::uint64_t pageNodeId, std::string_view key)
    requires Rules::kByNode;

  static std::vector<std::string> GetKeys();
  static std::vector<std::string> GetKeys(std::uint64_t pageNodeId)
    requires Rules::kByNode;

#define TYPED_ACCESS(Name, Type)                                                                  \
  static void Set##Name(std::string_view key, const Type& value);                                 \
  static void Set##Name(std::uint64_t pageNodeId, std::string_view key, const Type& value)        \
    requires Rules::kByNode;                                                                      \
  static Type Get##Name(std::string_view key, const Type& defaultValue);                          \
  static Type Get##Name(std::uint64_t pageNodeId, std::string_view key, const Type& defaultValue) \
    requires Rules::kByNode;
  PREFERENCE_KINDS(TYPED_ACCESS)
#undef TYPED_ACCESS

 protected:
  static std::string filePath();
  static const Record& data();
  static DelayedPost& post();

 private:
  static std::uint64_t ImpliedNode();
};

extern template class PreferenceFacade<PlayerPrefsRules, StoreOwner::Player>;
extern template class PreferenceFacade<PlayerPrefsRules, StoreOwner::Tutee>;
extern template class PreferenceFacade<PlayerPrefsByNodeRules, StoreOwner::Player>;
extern template class PreferenceFacade<PlayerPrefsByNodeRules, StoreOwner::Tutee>;

}  // namespace VostDigital::TavioStudio
