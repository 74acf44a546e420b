#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "foundation/model/page_data.h"

namespace VostDigital::TavioStudio {

// A page collection made ready for use, in time proportional to its size: each page has the exact
// text of its kind, each node its children and its page's id, and pages are found without a scan.
//
// The children never form a ring: of a cycle of parents, the link that closes it is left out.
class PageTree {
 public:
  PageTree() = default;
  // The pages' ids, nodes and order must stay as they are from here on.
  explicit PageTree(std::shared_ptr<PageCollection> pages);

  // Null when there is none.
  const std::shared_ptr<PageCollection>& pages() const { return pages_; }

  // The first in the collection, or null.
  std::shared_ptr<PageData> FindPage(std::uint64_t pageId) const;
  std::shared_ptr<PageData> FindPageByNode(std::uint64_t nodeId) const;
  // All the pages of these nodes, each once, in the order of the collection.
  std::vector<std::shared_ptr<PageData>> FindPagesOfNodes(
      std::span<const std::uint64_t> nodeIds) const;

 private:
  // From an id to the positions of its pages in the collection, ascending.
  class Index {
   public:
    void Add(std::uint64_t id, std::size_t position) { positions_[id].push_back(position); }
    std::span<const std::size_t> operator[](std::uint64_t id) const;

   private:
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> positions_;
  };

  std::shared_ptr<PageData> First(std::span<const std::size_t> positions) const;
  void LinkChildren(const Index& byParent);

  std::shared_ptr<PageCollection> pages_;
  Index byId_, byNode_;
};

}  // namespace VostDigital::TavioStudio
