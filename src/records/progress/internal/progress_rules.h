#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "foundation/model/progress.h"
#include "server/runtime_server_manager.h"
#include "store/posted_collection.h"

namespace VostDigital::TavioStudio {

// Every visit is an item of its own, and the server's answer folds those of a node into one.
template <class Item, std::uint64_t Item::* kId>
struct ProgressRules {
  static constexpr bool kAnswerCollapses = true;
  static constexpr double kDelaySeconds = 60;

  static auto Key(const Item& item) { return std::pair(item.*kId, item.localDate); }
  static std::uint64_t AnswerKey(const Item& item) { return item.*kId; }
};

struct ProgressNodeRules : ProgressRules<ProgressNodeItem, &ProgressNodeItem::pageNodeId> {
  using Record = ProgressNodeCollection;

  static constexpr auto kStamp = &Record::lastProgNodeData;
  static constexpr auto kFileName = FolderLayout::FileNamePlayerProgressOnNodes;
  static constexpr const char* kSubject = "progress node items";
  static constexpr const char* kPostAction = "post dirty page progress items";

  static StoreSlots<Record> SlotsOf(const StoreOwner&) {
    return {ChangeStamps::currentProgNodeData, ResponseCache::getProgressNodeResponse,
            ResponseCache::postProgressNodeResponse};
  }
  static RoutineHandle Get(const StoreOwner& owner, ErrorCallback done) {
    return RuntimeServerManager::GetProgressNode(AppState::Current(), owner.appId, owner.username,
                                                 std::move(done));
  }
  static RoutineHandle Post(const StoreOwner&, const Record& body, StatusCallback done) {
    return RuntimeServerManager::PostProgressNode(AppState::Current(), body, std::move(done));
  }
};

struct ProgressObjectRules : ProgressRules<ProgressObjectItem, &ProgressObjectItem::pageObjectId> {
  using Record = ProgressObjectCollection;

  static constexpr auto kStamp = &Record::lastProgPageObj;
  static constexpr auto kFileName = FolderLayout::FileNamePlayerProgressOnObjects;
  static constexpr const char* kSubject = "progress object items";
  static constexpr const char* kPostAction = "post dirty object progress items";

  static StoreSlots<Record> SlotsOf(const StoreOwner&) {
    return {ChangeStamps::currentProgPageObj, ResponseCache::getProgressObjectResponse,
            ResponseCache::postProgressObjectResponse};
  }
  static RoutineHandle Get(const StoreOwner& owner, ErrorCallback done) {
    return RuntimeServerManager::GetProgressObject(AppState::Current(), owner.appId, owner.username,
                                                   std::move(done));
  }
  static RoutineHandle Post(const StoreOwner&, const Record& body, StatusCallback done) {
    return RuntimeServerManager::PostProgressObject(AppState::Current(), body, std::move(done));
  }
};

}  // namespace VostDigital::TavioStudio
