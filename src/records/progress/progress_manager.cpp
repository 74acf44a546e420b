#include "records/progress/progress_manager.h"

#include "records/progress/progress_manager_internal.h"

namespace VostDigital::TavioStudio {
namespace {

using ProgressSlot = EngineSlot<ProgressManagerInternal>;

}  // namespace

std::string ProgressManager::progressNodeFilePath() {
  return StoreOwner::Player().PathOf(ProgressNodeRules::kFileName);
}

std::string ProgressManager::progressObjectFilePath() {
  return StoreOwner::Player().PathOf(ProgressObjectRules::kFileName);
}

ProgressManagerInternal& ProgressManager::manager() { return ProgressSlot::Current(); }

const ProgressNodeCollection& ProgressManager::progressNodeCollection() {
  return manager().nodes.file().data();
}

const ProgressObjectCollection& ProgressManager::progressObjectCollection() {
  return manager().objects.file().data();
}

bool ProgressManager::SetProgressNodeCollection(
    const std::shared_ptr<ProgressNodeCollection>& fetched, bool serialize) {
  return manager().SetProgressNodeCollection(fetched, serialize);
}

bool ProgressManager::SetProgressObjectCollection(
    const std::shared_ptr<ProgressObjectCollection>& fetched, bool serialize) {
  return manager().SetProgressObjectCollection(fetched, serialize);
}

bool ProgressManager::MirrorProgressNodeCollection(
    const std::string& username, const std::shared_ptr<ProgressNodeCollection>& fetched) {
  return ProgressSlot::With(StoreOwner::Member(username), [&](ProgressManagerInternal& engine) {
    return engine.SetProgressNodeCollection(fetched, true);
  });
}

bool ProgressManager::MirrorProgressObjectCollection(
    const std::string& username, const std::shared_ptr<ProgressObjectCollection>& fetched) {
  return ProgressSlot::With(StoreOwner::Member(username), [&](ProgressManagerInternal& engine) {
    return engine.SetProgressObjectCollection(fetched, true);
  });
}

bool ProgressManager::Serialize() { return manager().Serialize(); }

bool ProgressManager::Deserialize() { return manager().Deserialize(); }

void ProgressManager::DeleteAll(bool triggerUpdate, bool deleteManager) {
  ProgressSlot::Delete(&ProgressManagerInternal::DeleteAll, triggerUpdate, deleteManager);
}

void ProgressManager::DeleteConfirmed(bool triggerUpdate, bool deleteManager) {
  ProgressSlot::Delete(&ProgressManagerInternal::DeleteConfirmed, triggerUpdate, deleteManager);
}

void ProgressManager::AddProgressNodeItem(std::uint64_t pageNodeId) {
  manager().AddProgressNodeItem(pageNodeId);
}

void ProgressManager::AddProgressObjectItem(std::uint64_t pageObjectId) {
  manager().AddProgressObjectItem(pageObjectId);
}

bool ProgressManager::IsDirty() { return manager().IsDirty(); }

RoutineHandle ProgressManager::PostDirtyProgressNodeItemsDelayed() {
  return manager().nodes.post.Delayed();
}

RoutineHandle ProgressManager::PostDirtyProgressObjectItemsDelayed() {
  return manager().objects.post.Delayed();
}

RoutineHandle ProgressManager::PostDirtyProgressNodeItemsNow() {
  return manager().nodes.post.Now();
}

RoutineHandle ProgressManager::PostDirtyProgressObjectItemsNow() {
  return manager().objects.post.Now();
}

RoutineHandle ProgressManager::WaitForPost() {
  return manager().StartRoutine(manager().WaitForPostsCoroutine());
}

}  // namespace VostDigital::TavioStudio
