#pragma once

#include <cstdint>
#include <tuple>
#include <utility>

#include "engine/core/routine.h"
#include "foundation/model/preferences.h"
#include "server/server_callbacks.h"
#include "state/folder_layout.h"
#include "store/posted_collection.h"

namespace VostDigital::TavioStudio {

// What tells the two sorts of learner preferences apart; see PostedCollection. Those that belong to
// no node count as those of node 0.
struct PreferenceRules {
  static constexpr bool kAnswerCollapses = false;
  static constexpr double kDelaySeconds = 60;

  static std::uint64_t NodeOf(const PlayerPrefsItem&) { return 0; }
  static std::uint64_t NodeOf(const PlayerPrefsByNodeItem& item) { return item.pageNodeId; }

  static auto Key(const auto& item) { return std::pair(NodeOf(item), item.key); }
  static auto AnswerKey(const auto& item) { return std::tuple(NodeOf(item), item.key, item.type); }
};

struct PlayerPrefsRules : PreferenceRules {
  using Record = PlayerPrefsData;

  static constexpr bool kByNode = false;
  static constexpr auto kStamp = &Record::lastPlayerPrefs;
  static constexpr auto kFileName = FolderLayout::FileNamePlayerPreferences;
  static constexpr const char* kSubject = "PlayerPrefs items";
  static constexpr const char* kPostAction = "post dirty PlayerPrefs items";

  static StoreSlots<Record> SlotsOf(const StoreOwner& owner);
  static RoutineHandle Get(const StoreOwner& owner, ErrorCallback done);
  static RoutineHandle Post(const StoreOwner& owner, const Record& body, StatusCallback done);
};

struct PlayerPrefsByNodeRules : PreferenceRules {
  using Record = PlayerPrefsByNodeData;

  static constexpr bool kByNode = true;
  static constexpr auto kStamp = &Record::lastPageNodePlayerPrefs;
  static constexpr auto kFileName = FolderLayout::FileNamePlayerPreferencesByNode;
  static constexpr const char* kSubject = "PlayerPrefsByNode items";
  static constexpr const char* kPostAction = "post dirty PlayerPrefsByNode items";

  static StoreSlots<Record> SlotsOf(const StoreOwner& owner);
  static RoutineHandle Get(const StoreOwner& owner, ErrorCallback done);
  static RoutineHandle Post(const StoreOwner& owner, const Record& body, StatusCallback done);
};

}  // namespace VostDigital::TavioStudio
