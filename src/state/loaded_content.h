#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "foundation/model/downloads.h"
#include "foundation/model/node_access.h"
#include "foundation/model/teams.h"
#include "state/page_tree.h"

namespace VostDigital::TavioStudio {

// The app's content in the current language, and the questions asked of it. Each collection is null
// until it is loaded. Those with a setter are indexed by it, so fill a collection before setting
// it.
class LoadedContent {
 public:
  struct Descendant {
    std::shared_ptr<PageNodeFK> node;
    int depth = 0;
  };

  virtual ~LoadedContent() = default;

  std::shared_ptr<NodesNotAllowedTuteeCollection> nodesNotAllowedTuteeCollection;
  std::shared_ptr<DownloadFinishedCollection> downloadFinishedCollection;

  const std::shared_ptr<PageCollection>& pageCollection() const { return tree_.pages(); }
  // Also gives the pages their kinds and links the nodes; see PageTree.
  void setPageCollection(std::shared_ptr<PageCollection> pages);

  const DownloadPointsCollection* downloadPointsCollection() const { return points_.get(); }
  void setDownloadPointsCollection(std::shared_ptr<const DownloadPointsCollection> points);
  const NodesNotAllowedCollection* nodesNotAllowedCollection() const { return notAllowed_.get(); }
  void setNodesNotAllowedCollection(std::shared_ptr<const NodesNotAllowedCollection> nodes);
  // The player's list is neither on the device nor answered, as after a sign-in whose later
  // requests failed. Until it is set, it could close any node but the root, so those stay closed.
  void setNodesNotAllowedUnknown();
  bool isNodesNotAllowedUnknown() const { return isNotAllowedUnknown_; }
  const NodeTagsCollection* nodeTagsCollection() const { return tags_.get(); }
  void setNodeTagsCollection(std::shared_ptr<const NodeTagsCollection> tags);

  // The first that matches, or null.
  std::shared_ptr<PageData> FindPage(std::uint64_t pageId) const { return tree_.FindPage(pageId); }
  std::shared_ptr<PageData> FindPageByNode(std::uint64_t nodeId) const {
    return tree_.FindPageByNode(nodeId);
  }
  // In the order of the collection.
  std::vector<std::shared_ptr<PageData>> FindPagesOfNodes(
      std::span<const std::uint64_t> nodeIds) const {
    return tree_.FindPagesOfNodes(nodeIds);
  }
  // Everything below the node, level by level. Its children have the depth `level`.
  std::vector<Descendant> FindPageChildrenByNode(std::uint64_t nodeId, int level) const;

  // These two give null, or a record that is good until its collection is replaced.
  const NodeTagsData* FindNodeTags(std::uint64_t nodeId) const;
  // The node's own point, or else, unless `excludeChildren`, the first that covers it.
  const DownloadPointData* GetDownloadPointData(std::uint64_t nodeId, bool excludeChildren) const;

  // A node on the player's not-allowed list, or any but the root while that list is unknown,
  // opens only through an available team that satisfies its tags.
  bool IsNodeAllowed(std::uint64_t nodeId) const;
  bool IsPageAllowed(std::uint64_t pageId) const;
  // A page of the node's download point (without one, of the app) is newer than its download.
  bool NodeHasUpdates(std::uint64_t nodeId) const;

 protected:
  // The signed-in player's teams, which a store above this floor keeps.
  virtual const PlayerTeamData& playerTeamData() const = 0;

 private:
  template <class Record>
  using ByNode = std::unordered_map<std::uint64_t, const Record*>;

  std::shared_ptr<const DownloadPointsCollection> points_;
  std::shared_ptr<const NodesNotAllowedCollection> notAllowed_;
  std::shared_ptr<const NodeTagsCollection> tags_;

  PageTree tree_;
  ByNode<DownloadPointData> ownPoints_, coveringPoints_;
  std::unordered_set<std::uint64_t> notAllowedIds_;
  bool isNotAllowedUnknown_ = false;
  ByNode<NodeTagsData> tagsByNode_;
};

}  // namespace VostDigital::TavioStudio
