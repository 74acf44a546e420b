#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/json/fields.h"
#include "foundation/model/stored_date.h"

namespace VostDigital::TavioStudio {

// What visits and completions have in common.
struct ProgressItem {
  std::string appId, username;
  // The server sets these two.
  STORED_DATE(dateCreated);
  STORED_DATE(lastUpdated);
  // When it happened on the device.
  STORED_DATE(localDate);
  STORED_DATE(localUpdated);
  bool dirty = false;
};

// One visit of a node. Visits of the same node are equal.
struct ProgressNodeItem : ProgressItem {
  std::uint64_t pageNodeId = 0;

  bool operator==(const ProgressNodeItem& other) const { return pageNodeId == other.pageNodeId; }

  JSON_FIELDS(appId, username, pageNodeId, dateCreated, lastUpdated, localDate, localUpdated, dirty)
  JSON_REQUIRED(pageNodeId)
};

// One completion of a page object. Completions of the same object are equal.
struct ProgressObjectItem : ProgressItem {
  std::uint64_t pageObjectId = 0;

  bool operator==(const ProgressObjectItem& other) const {
    return pageObjectId == other.pageObjectId;
  }

  JSON_FIELDS(appId, username, pageObjectId, dateCreated, lastUpdated, localDate, localUpdated,
              dirty)
  JSON_REQUIRED(pageObjectId)
};

struct ProgressNodeCollection {
  STORED_DATE(lastProgNodeData);
  std::vector<ProgressNodeItem> collection;

  JSON_FIELDS(lastProgNodeData, collection)
  JSON_REQUIRED(lastProgNodeData, collection)
};

struct ProgressObjectCollection {
  STORED_DATE(lastProgPageObj);
  std::vector<ProgressObjectItem> collection;

  JSON_FIELDS(lastProgPageObj, collection)
  JSON_REQUIRED(lastProgPageObj, collection)
};

}  // namespace VostDigital::TavioStudio

template <>
struct std::hash<VostDigital::TavioStudio::ProgressNodeItem> {
  std::size_t operator()(const VostDigital::TavioStudio::ProgressNodeItem& item) const {
    return std::hash<std::uint64_t>()(item.pageNodeId);
  }
};

template <>
struct std::hash<VostDigital::TavioStudio::ProgressObjectItem> {
  std::size_t operator()(const VostDigital::TavioStudio::ProgressObjectItem& item) const {
    return std::hash<std::uint64_t>()(item.pageObjectId);
  }
};
