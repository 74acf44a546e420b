#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/fields.h"
#include "foundation/model/references.h"

namespace VostDigital::TavioStudio {

// The nodes that the player may open only through a team.
struct NodesNotAllowedCollection {
  std::vector<std::uint64_t> collection;

  JSON_FIELDS(collection)
  JSON_REQUIRED(collection)
};

struct NodesNotAllowedTuteeCollection {
  std::vector<std::uint64_t> collection;

  JSON_FIELDS(collection)
  JSON_REQUIRED(collection)
};

struct NodeTagsData {
  PageNodeTagsFK pageNode;
  // Groups of tags; see TeamData::Satisfies.
  std::vector<std::vector<std::string>> tags;

  JSON_FIELDS(pageNode, tags)
};

// It has no field list, since its file and the server's answer are the bare array.
struct NodeTagsCollection {
  std::vector<NodeTagsData> collection;
};

}  // namespace VostDigital::TavioStudio
