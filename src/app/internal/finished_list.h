#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "state/app_state.h"

namespace VostDigital::TavioStudio {

// The controller's finished downloads, indexed by node. It is made for one step and not kept over a
// wait. Each change is saved; one that cannot be is logged and holds until the next data load.
class FinishedList {
 public:
  // Replaces the controller's list with the saved one. A damaged file is an empty list.
  static void Load();

  FinishedList();

  const std::vector<DownloadFinishedData>& records() const { return list_.collection; }
  bool Contains(std::uint64_t nodeId) const { return places_.contains(nodeId); }
  bool IsUpToDate(const PageData& page) const;

  void Record(const std::vector<const PageData*>& pages);
  void Remove(const std::unordered_set<std::uint64_t>& nodeIds);

 private:
  void Index();
  void Save() const;

  DownloadFinishedCollection& list_;
  std::unordered_map<std::uint64_t, std::size_t> places_;
};

}  // namespace VostDigital::TavioStudio
