#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/fields.h"
#include "foundation/model/references.h"
#include "foundation/model/stored_date.h"

namespace VostDigital::TavioStudio {

// A preference is its value's invariant text and its type's stored name; see SerializationManager.

struct PlayerPrefsItem {
  std::string key, value, type;
  // The tutor who made the change; empty in the learner's own data.
  std::string tutorUsername;
  std::uint32_t version = 0;
  // Changed here and not yet replaced by the server's answer.
  bool dirty = false;

  JSON_FIELDS(key, value, type, tutorUsername, version, dirty)
  JSON_REQUIRED(key)
};

struct PlayerPrefsByNodeItem : PlayerPrefsItem {
  std::uint64_t pageNodeId = 0;

  JSON_FIELDS(pageNodeId, JSON_BASE(PlayerPrefsItem))
  JSON_REQUIRED(pageNodeId, key)
};

struct PlayerPrefsData {
  STORED_DATE(lastPlayerPrefs);
  std::vector<PlayerPrefsItem> collection;

  JSON_FIELDS(lastPlayerPrefs, collection)
  JSON_REQUIRED(lastPlayerPrefs, collection)
};

struct PlayerPrefsByNodeData {
  STORED_DATE(lastPageNodePlayerPrefs);
  std::vector<PlayerPrefsByNodeItem> collection;

  JSON_FIELDS(lastPageNodePlayerPrefs, collection)
  JSON_REQUIRED(lastPageNodePlayerPrefs, collection)
};

struct PageNodePrefsItem {
  std::string templateKey, pageNodeValue, templateType;

  JSON_FIELDS(templateKey, pageNodeValue, templateType)
};

// The template parameters of one node.
struct TemplatePrefsItem {
  PageNodePrefsFK pageNode;
  std::vector<PageNodePrefsItem> pageNodePrefs;

  JSON_FIELDS(pageNode, pageNodePrefs)
};

struct TemplatePrefsData {
  std::vector<TemplatePrefsItem> collection;

  JSON_FIELDS(collection)
};

struct AppPrefsItem {
  std::string key, value, type;
  std::uint32_t version = 0;

  JSON_FIELDS(key, value, type, version)
};

struct AppPrefsData {
  std::vector<AppPrefsItem> collection;

  JSON_FIELDS(collection)
};

}  // namespace VostDigital::TavioStudio
