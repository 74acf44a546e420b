#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/fields.h"
#include "foundation/model/stored_date.h"

namespace VostDigital::TavioStudio {

// A node, and the nodes whose files are downloaded with it.
struct DownloadPointData {
  std::uint64_t pageNode = 0;
  // Node ids, such as "120,121,135".
  std::string downloadPoints;

  std::uint64_t pageNodeId() const { return pageNode; }
  // Pieces that are not ids are skipped. Good until downloadPoints changes.
  const std::vector<std::uint64_t>& downloadNodeIds() const;

  JSON_FIELDS(pageNode, downloadPoints)

  // The last parse, and the text that it was made from.
  mutable std::vector<std::uint64_t> cache;
  mutable std::string cachekey;
};

struct DownloadPointsCollection {
  std::vector<DownloadPointData> collection;

  JSON_FIELDS(collection)
};

// All the files of a node were present when its page had this version.
struct DownloadFinishedData {
  std::uint64_t pageNodeId = 0;
  std::uint32_t pageDataVersion = 0;
  STORED_DATE(downloadDate);

  JSON_FIELDS(pageNodeId, pageDataVersion, downloadDate)
};

// Of one language. A node without a record counts as downloaded at version 0.
struct DownloadFinishedCollection {
  std::vector<DownloadFinishedData> collection;

  JSON_FIELDS(collection)
};

}  // namespace VostDigital::TavioStudio
