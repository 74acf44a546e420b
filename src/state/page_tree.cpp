#include "state/page_tree.h"

#include <algorithm>
#include <utility>

namespace VostDigital::TavioStudio {

PageTree::PageTree(std::shared_ptr<PageCollection> pages) : pages_(std::move(pages)) {
  if (!pages_) return;
  Index byParent;
  for (std::size_t position = 0; position < pages_->collection.size(); ++position) {
    PageData& page = *pages_->collection[position];
    if (const PageKind kind = page.kind(); kind != PageKind::Page) page.setKind(kind);

    PageNodeFK& node = *page.pageNode;
    node.pageData.id = page.id;
    node.children.clear();
    byId_.Add(page.id, position);
    byNode_.Add(node.id, position);
    if (node.parentId != node.id) byParent.Add(node.parentId, position);
  }
  LinkChildren(byParent);
}

// Depth first, so that a link back to a node above is known for what it is. Such a link would send
// every walk of the tree round for ever, and keep the ring of records alive.
void PageTree::LinkChildren(const Index& byParent) {
  enum class Mark { Unseen, Above, Done };
  struct Step {
    std::size_t position;
    std::span<const std::size_t> children;
  };

  const auto& pages = pages_->collection;
  std::vector<Mark> marks(pages.size(), Mark::Unseen);
  std::vector<Step> path;
  const auto enter = [&](std::size_t position) {
    if (marks[position] != Mark::Unseen) return;
    marks[position] = Mark::Above;
    path.push_back({position, byParent[pages[position]->pageNode->id]});
  };
  const auto linkBelow = [&](std::size_t top) {
    for (enter(top); !path.empty();) {
      auto& [position, children] = path.back();
      if (children.empty()) {
        marks[position] = Mark::Done;
        path.pop_back();
        continue;
      }
      const std::size_t child = children.front();
      children = children.subspan(1);
      if (marks[child] == Mark::Above) continue;
      pages[position]->pageNode->children.push_back(pages[child]->pageNode);
      enter(child);
    }
  };

  // The root goes first, so that it keeps all that lies below it.
  for (const std::size_t root : byNode_[pages_->rootPageNodeId]) linkBelow(root);
  for (std::size_t position = 0; position < pages.size(); ++position) linkBelow(position);
}

std::shared_ptr<PageData> PageTree::FindPage(std::uint64_t pageId) const {
  return First(byId_[pageId]);
}

std::shared_ptr<PageData> PageTree::FindPageByNode(std::uint64_t nodeId) const {
  return First(byNode_[nodeId]);
}

std::vector<std::shared_ptr<PageData>> PageTree::FindPagesOfNodes(
    std::span<const std::uint64_t> nodeIds) const {
  std::vector<std::size_t> positions;
  for (const std::uint64_t nodeId : nodeIds) {
    std::ranges::copy(byNode_[nodeId], std::back_inserter(positions));
  }
  std::ranges::sort(positions);
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());

  std::vector<std::shared_ptr<PageData>> found;
  for (const std::size_t position : positions) found.push_back(pages_->collection[position]);
  return found;
}

std::shared_ptr<PageData> PageTree::First(std::span<const std::size_t> positions) const {
  return positions.empty() ? nullptr : pages_->collection[positions.front()];
}

std::span<const std::size_t> PageTree::Index::operator[](std::uint64_t id) const {
  const auto found = positions_.find(id);
  if (found == positions_.end()) return {};
  return found->second;
}

}  // namespace VostDigital::TavioStudio
