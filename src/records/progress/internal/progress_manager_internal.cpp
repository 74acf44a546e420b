#include "records/progress/internal/progress_manager_internal.h"

#include <utility>

namespace VostDigital::TavioStudio {
namespace {

// The two files come as a pair, but a long list is not rewritten for a change in the other.
template <class Record>
void SaveIfBehind(StoreFile<Record>& file) {
  if (LocalCopy::IsKept() && (file.isUnsaved() || !file.exists())) file.Save();
}

// A new item is saved at once, and posted with the next delayed post.
template <class Rules, class OtherRules>
void Append(PostedCollection<Rules>& to, PostedCollection<OtherRules>& other, ProgressItem item,
            std::uint64_t id) {
  to.items().push_back({std::move(item), id});
  to.file().Save();
  SaveIfBehind(other.file());
  to.post.Delayed();
}

}  // namespace

bool ProgressManagerInternal::SetProgressNodeCollection(
    const std::shared_ptr<ProgressNodeCollection>& fetched, bool serialize) {
  if (!fetched) return false;
  if (serialize) SaveIfBehind(objects.file());
  return nodes.Install(*fetched, serialize);
}

bool ProgressManagerInternal::SetProgressObjectCollection(
    const std::shared_ptr<ProgressObjectCollection>& fetched, bool serialize) {
  if (!fetched) return false;
  if (serialize) SaveIfBehind(nodes.file());
  return objects.Install(*fetched, serialize);
}

bool ProgressManagerInternal::Serialize() {
  const bool savedNodes = nodes.file().Save();
  return objects.file().Save() && savedNodes;
}

bool ProgressManagerInternal::Deserialize() {
  const bool loadedNodes = nodes.file().Load();
  return objects.file().Load() && loadedNodes;
}

void ProgressManagerInternal::DeleteAll() {
  StopRoutines();
  nodes.DeleteAll();
  objects.DeleteAll();
}

void ProgressManagerInternal::DeleteConfirmed() {
  StopRoutines();
  nodes.DeleteConfirmed();
  objects.DeleteConfirmed();
  if (IsDirty()) {
    SaveIfBehind(nodes.file());
    SaveIfBehind(objects.file());
  }
}

void ProgressManagerInternal::AddProgressNodeItem(std::uint64_t pageNodeId) {
  if (!MayAct("add page progress item")) return;
  if (pageNodeId == 0) {
    return Log::Error("Will not add page progress item because NodeId is invalid.");
  }
  Append(nodes, objects, NewItem(), pageNodeId);
}

void ProgressManagerInternal::AddProgressObjectItem(std::uint64_t pageObjectId) {
  if (!MayAct("add object progress item")) return;
  if (pageObjectId == 0) {
    return Log::Error("Will not add object progress item because ObjectId is invalid.");
  }
  Append(objects, nodes, NewItem(), pageObjectId);
}

Routine ProgressManagerInternal::WaitForPostsCoroutine() {
  co_await nodes.post.WaitUntilIdle();
  co_await objects.post.WaitUntilIdle();
}

ProgressItem ProgressManagerInternal::NewItem() const {
  return {.appId = owner().appId,
          .username = username(),
          .localDate = ExtensionUtils::ToISOString(DateTime::UtcNow()),
          .dirty = true};
}

Refetches ProgressManagerInternal::FetchAgain() {
  return {nodes.FetchAgain(), objects.FetchAgain()};
}

}  // namespace VostDigital::TavioStudio
