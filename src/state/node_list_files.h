#pragma once

#include <string>

#include "foundation/model/downloads.h"
#include "foundation/model/node_access.h"

namespace VostDigital::TavioStudio {

// The files of the lists that the controller holds beside the pages. Each call works out the path
// anew from the current app, user, tutee and language. Results and failures are LocalCopy's.

std::string nodesNotAllowedFilePath();
std::string nodesNotAllowedTuteeFilePath();
std::string nodesTagsFilePath();
std::string downloadFinishedFilePath();

// List is NodesNotAllowedCollection, NodesNotAllowedTuteeCollection, NodeTagsCollection or
// DownloadFinishedCollection.
template <class List>
struct ListFile {
  static bool Serialize(const List& list);
  static bool Deserialize(List& list);
  static void DeleteAll();
};

using NodesNotAllowedFile = ListFile<NodesNotAllowedCollection>;
using NodesNotAllowedTuteeFile = ListFile<NodesNotAllowedTuteeCollection>;
using NodeTagsFile = ListFile<NodeTagsCollection>;
using DownloadFinishedFile = ListFile<DownloadFinishedCollection>;

}  // namespace VostDigital::TavioStudio
