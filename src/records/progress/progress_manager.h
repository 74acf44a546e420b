#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "foundation/model/progress.h"
#include "store/refetch.h"

namespace VostDigital::TavioStudio {

class ProgressManagerInternal;

// What the signed-in player has visited and completed. Each item is saved at once and posted a
// minute later. docs/stores.md has the rules that all stores share.
struct ProgressManager {
  static std::string progressNodeFilePath();
  static std::string progressObjectFilePath();
  static ProgressManagerInternal& manager();
  // Good until the next change.
  static const ProgressNodeCollection& progressNodeCollection();
  static const ProgressObjectCollection& progressObjectCollection();

  // Puts a fetched list under the unsent items; null is ignored. True when it was saved.
  static bool SetProgressNodeCollection(const std::shared_ptr<ProgressNodeCollection>& fetched,
                                        bool serialize);
  static bool SetProgressObjectCollection(const std::shared_ptr<ProgressObjectCollection>& fetched,
                                          bool serialize);
  // The same into the file of any player.
  static bool MirrorProgressNodeCollection(const std::string& username,
                                           const std::shared_ptr<ProgressNodeCollection>& fetched);
  static bool MirrorProgressObjectCollection(
      const std::string& username, const std::shared_ptr<ProgressObjectCollection>& fetched);

  static bool Serialize();
  // False unless both files were read.
  static bool Deserialize();
  // Each file alone, for a list that is fetched alone.
  static bool DeserializeProgressNodeCollection();
  static bool DeserializeProgressObjectCollection();
  static void DeleteAll(bool deleteManager);
  // The same, except that unsent items stay in their owner's files.
  static void DeleteConfirmed(bool deleteManager);
  // For a refresh: the server's lists take the place of the copies once they are answered.
  static Refetches FetchAgain();

  static void AddProgressNodeItem(std::uint64_t pageNodeId);
  static void AddProgressObjectItem(std::uint64_t pageObjectId);

  static bool IsDirty();
  static RoutineHandle PostDirtyProgressNodeItemsDelayed();
  static RoutineHandle PostDirtyProgressObjectItemsDelayed();
  // None when nothing is dirty, or a post of that list is under way.
  static RoutineHandle PostDirtyProgressNodeItemsNow();
  static RoutineHandle PostDirtyProgressObjectItemsNow();
  // Ends when the posts under way have.
  static RoutineHandle WaitForPost();
};

}  // namespace VostDigital::TavioStudio
