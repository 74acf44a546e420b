#pragma once

#include <cstdint>
#include <memory>

#include "records/progress/internal/progress_rules.h"

namespace VostDigital::TavioStudio {

// One player's visits of nodes and completions of page objects. See ProgressManager.
class ProgressManagerInternal final : public StoreInternal {
 public:
  using StoreInternal::StoreInternal;

  PostedCollection<ProgressNodeRules> nodes{*this};
  PostedCollection<ProgressObjectRules> objects{*this};

  bool SetProgressNodeCollection(const std::shared_ptr<ProgressNodeCollection>& fetched,
                                 bool serialize);
  bool SetProgressObjectCollection(const std::shared_ptr<ProgressObjectCollection>& fetched,
                                   bool serialize);
  bool Serialize();
  bool Deserialize();
  void DeleteAll();
  void DeleteConfirmed();
  // Both lists.
  Refetches FetchAgain();

  void AddProgressNodeItem(std::uint64_t pageNodeId);
  void AddProgressObjectItem(std::uint64_t pageObjectId);

  bool IsDirty() const { return nodes.IsDirty() || objects.IsDirty(); }
  bool hasUnsavedWork() const override {
    return nodes.hasUnsavedWork() || objects.hasUnsavedWork();
  }
  Routine WaitForPostsCoroutine();

 private:
  ProgressItem NewItem() const;
};

}  // namespace VostDigital::TavioStudio
