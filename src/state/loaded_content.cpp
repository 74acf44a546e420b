#include "state/loaded_content.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace VostDigital::TavioStudio {
namespace {

template <class Map>
Map::mapped_type FindOrNull(const Map& map, std::uint64_t nodeId) {
  const auto found = map.find(nodeId);
  return found == map.end() ? nullptr : found->second;
}

}  // namespace

void LoadedContent::setPageCollection(std::shared_ptr<PageCollection> pages) {
  tree_ = PageTree(std::move(pages));
}

void LoadedContent::setDownloadPointsCollection(
    std::shared_ptr<const DownloadPointsCollection> points) {
  points_ = std::move(points);
  ownPoints_.clear();
  coveringPoints_.clear();
  if (!points_) return;
  for (const DownloadPointData& point : points_->collection) {
    ownPoints_.try_emplace(point.pageNode, &point);
    for (const std::uint64_t id : point.downloadNodeIds()) coveringPoints_.try_emplace(id, &point);
  }
}

void LoadedContent::setNodesNotAllowedCollection(
    std::shared_ptr<const NodesNotAllowedCollection> nodes) {
  notAllowed_ = std::move(nodes);
  notAllowedIds_.clear();
  isNotAllowedUnknown_ = false;
  if (!notAllowed_) return;
  notAllowedIds_.insert(notAllowed_->collection.begin(), notAllowed_->collection.end());
}

void LoadedContent::setNodesNotAllowedUnknown() {
  setNodesNotAllowedCollection(nullptr);
  isNotAllowedUnknown_ = true;
}

void LoadedContent::setNodeTagsCollection(std::shared_ptr<const NodeTagsCollection> tags) {
  tags_ = std::move(tags);
  tagsByNode_.clear();
  if (!tags_) return;
  for (const NodeTagsData& node : tags_->collection)
    tagsByNode_.try_emplace(node.pageNode.id, &node);
}

std::vector<LoadedContent::Descendant> LoadedContent::FindPageChildrenByNode(std::uint64_t nodeId,
                                                                             int level) const {
  std::vector<Descendant> found;
  // Pages that share a node id share its children too.
  std::unordered_set<const PageNodeFK*> seen;
  const auto addChildren = [&](const PageNodeFK& parent, int depth) {
    for (const auto& child : parent.children) {
      if (seen.insert(child.get()).second) found.push_back({child, depth});
    }
  };
  if (const auto page = FindPageByNode(nodeId)) addChildren(*page->pageNode, level);
  for (std::size_t i = 0; i < found.size(); ++i) addChildren(*found[i].node, found[i].depth + 1);
  return found;
}

const NodeTagsData* LoadedContent::FindNodeTags(std::uint64_t nodeId) const {
  return FindOrNull(tagsByNode_, nodeId);
}

const DownloadPointData* LoadedContent::GetDownloadPointData(std::uint64_t nodeId,
                                                             bool excludeChildren) const {
  const DownloadPointData* own = FindOrNull(ownPoints_, nodeId);
  return own || excludeChildren ? own : FindOrNull(coveringPoints_, nodeId);
}

bool LoadedContent::IsNodeAllowed(std::uint64_t nodeId) const {
  const bool mayBeClosed = isNotAllowedUnknown_
                               ? !pageCollection() || nodeId != pageCollection()->rootPageNodeId
                               : notAllowedIds_.contains(nodeId);
  if (!mayBeClosed) return true;
  const NodeTagsData* tags = FindNodeTags(nodeId);
  return tags && std::ranges::any_of(playerTeamData().collection, [tags](const TeamData& team) {
           return team.Satisfies(*tags) && team.isTeamAvailable();
         });
}

bool LoadedContent::IsPageAllowed(std::uint64_t pageId) const {
  const auto page = FindPage(pageId);
  return IsNodeAllowed(page ? page->pageNode->id : 0);
}

bool LoadedContent::NodeHasUpdates(std::uint64_t nodeId) const {
  if (!downloadFinishedCollection || downloadFinishedCollection->collection.empty()) return true;
  if (!pageCollection()) return false;

  const DownloadPointData* point = GetDownloadPointData(nodeId, false);
  const auto pages =
      point ? FindPagesOfNodes(point->downloadNodeIds()) : pageCollection()->collection;

  // The downloads edit the finished list in place, so it has no index. It is read once, backwards,
  // which lets a node's first record win.
  std::unordered_map<std::uint64_t, std::uint32_t> versions;
  for (const auto& page : pages) versions[page->pageNode->id] = 0;
  for (const auto& finished : downloadFinishedCollection->collection | std::views::reverse) {
    const auto found = versions.find(finished.pageNodeId);
    if (found != versions.end()) found->second = finished.pageDataVersion;
  }
  return std::ranges::any_of(
      pages, [&](const auto& page) { return page->version > versions[page->pageNode->id]; });
}

}  // namespace VostDigital::TavioStudio
