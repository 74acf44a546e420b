#include "records/progress/progress_manager.h"

#include "records/progress/internal/progress_manager_internal.h"
#include "store/per_owner.h"

namespace VostDigital::TavioStudio {
namespace {

using ProgressInternals = PerOwner<ProgressManagerInternal>;

}  // namespace

std::string ProgressManager::progressNodeFilePath() {
  return StoreOwner::Player().PathOf(ProgressNodeRules::kFileName);
}

std::string ProgressManager::progressObjectFilePath() {
  return StoreOwner::Player().PathOf(ProgressObjectRules::kFileName);
}

ProgressManagerInternal& ProgressManager::manager() { return ProgressInternals::Current(); }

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
  return ProgressInternals::With(StoreOwner::Member(username),
                                 [&](ProgressManagerInternal& member) {
                                   return member.SetProgressNodeCollection(fetched, true);
                                 });
}

bool ProgressManager::MirrorProgressObjectCollection(
    const std::string& username, const std::shared_ptr<ProgressObjectCollection>& fetched) {
  return ProgressInternals::With(StoreOwner::Member(username),
                                 [&](ProgressManagerInternal& member) {
                                   return member.SetProgressObjectCollection(fetched, true);
                                 });
}

bool ProgressManager::Serialize() { return manager().Serialize(); }

bool ProgressManager::Deserialize() { return manager().Deserialize(); }

bool ProgressManager::DeserializeProgressNodeCollection() { return manager().nodes.file().Load(); }

bool ProgressManager::DeserializeProgressObjectCollection() {
  return manager().objects.file().Load();
}

void ProgressManager::DeleteAll(bool deleteManager) {
  ProgressInternals::Delete(&ProgressManagerInternal::DeleteAll, deleteManager);
}

void ProgressManager::DeleteConfirmed(bool deleteManager) {
  ProgressInternals::Delete(&ProgressManagerInternal::DeleteConfirmed, deleteManager);
}

Refetches ProgressManager::FetchAgain() { return manager().FetchAgain(); }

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
