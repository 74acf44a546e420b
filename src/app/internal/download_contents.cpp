/*
 * Works out which pages belong to a node's download and which files those pages need, each file
 * once. PagesOf turns a node into pages, Select keeps the stored or the absent files of each page,
 * and Flatten merges them into one list whose size can be summed. What is on the device is looked
 * up in the file system on each call, so a selection is a snapshot.
 */
#include "app/internal/download_contents.h"

#include <unordered_set>

#include "foundation/io_utils.h"

namespace VostDigital::TavioStudio::DownloadContents {
namespace {

// The contents that it is given must outlive it.
struct DistinctFiles {
  FileList files;
  // The views refer to the contents passed to Add, not to the copies in `files`, which move when
  // that vector grows.
  std::unordered_set<std::string_view> hashes;

  void Add(const PageContentData& file) {
    if (hashes.insert(file.value).second) files.push_back(file);
  }

  void AddFrom(const std::vector<PageObjectData>& objects) {
    for (const PageObjectData& object : objects) {
      for (const PageContentData& content : object.pageContents) {
        if (content.isBranchFile()) Add(content);
      }
    }
  }
};

void AddNestedPoints(const LoadedContent& content, std::vector<std::uint64_t>& nodeIds) {
  std::unordered_set<std::uint64_t> known(nodeIds.begin(), nodeIds.end());
  // Goes by index because the list grows during the loop. With 1 and 2 at the start and 2 leading
  // to 3, the 3 is appended and then searched in turn. `known` admits each id once, so points that
  // refer to each other still come to an end.
  for (std::size_t i = 0; i < nodeIds.size(); ++i) {
    const DownloadPointData* nested = content.GetDownloadPointData(nodeIds[i], true);
    if (!nested) continue;
    for (const std::uint64_t id : nested->downloadNodeIds()) {
      if (known.insert(id).second) nodeIds.push_back(id);
    }
  }
}

}  // namespace

Pages PagesOf(const LoadedContent& content, std::uint64_t nodeId, bool excludeRoot,
              bool recursive) {
  const DownloadPointData* point = content.GetDownloadPointData(nodeId, false);
  if (!point) {
    Log::Warning("Could not get download nodes from id {}. Will download all nodes.", nodeId);
    // Here excludeRoot and recursive have no effect.
    return content.pageCollection() ? content.pageCollection()->collection : Pages();
  }
  std::vector<std::uint64_t> nodeIds = point->downloadNodeIds();
  if (recursive) AddNestedPoints(content, nodeIds);
  // Done last, so that the root's nested points have already been followed.
  if (excludeRoot) std::erase(nodeIds, point->pageNode);
  return content.FindPagesOfNodes(nodeIds);
}

FileList FilesOf(const PageData& page) {
  DistinctFiles distinct;
  distinct.AddFrom(page.pageObjects);
  for (const PageObjectListData& list : page.pageObjectLists) {
    for (const PageObjectGroupData& group : list.pageObjectGroups) {
      distinct.AddFrom(group.pageObjects);
    }
  }
  return std::move(distinct.files);
}

Selection Select(const Pages& pages, bool stored) {
  Selection selection;
  for (const auto& page : pages) {
    FileList files = FilesOf(*page);
    std::erase_if(files, [stored](const auto& file) { return IsStored(file) != stored; });
    // A page with no files left keeps its entry, with an empty list.
    selection.push_back({page, std::move(files)});
  }
  return selection;
}

FileList Flatten(const Selection& selection) {
  DistinctFiles distinct;
  for (const auto& [page, files] : selection) {
    for (const PageContentData& file : files) distinct.Add(file);
  }
  return std::move(distinct.files);
}

std::string PathOf(const PageContentData& file) {
  return FolderLayout::GetFileServerPersistentDataPath(file.value, file.contentType);
}

bool IsStored(const PageContentData& file) { return IOUtils::FileExists(PathOf(file)); }

double SizeOf(std::span<const PageContentData> files) {
  double size = 0;
  for (const PageContentData& file : files) size += static_cast<double>(file.size);
  return size;
}

}  // namespace VostDigital::TavioStudio::DownloadContents
