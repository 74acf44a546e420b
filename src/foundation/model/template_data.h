/*
 * Holds the records that make up a template and lists the fields that go to and from JSON. A
 * template owns its objects, each with its contents, and its object lists, which hold references
 * to objects instead of whole records. Content records are compared and hashed by internalRef
 * alone, so they can serve as keys in unordered containers.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/fields.h"
#include "foundation/model/references.h"
#include "foundation/model/stored_date.h"

namespace VostDigital::TavioStudio {

// The platform's definitions of templates. Pages need only the references to them.

struct TemplateContentData {
  std::uint64_t id = 0;
  std::string internalRef, label;
  // A stored type name; see SerializationManager::TryGetType.
  std::string type;
  bool isBinary = false, isStreaming = false;
  std::string defaultValue, enumOptions;
  bool importable = false, downloadable = false;

  static std::string GenerateNewInternalRef();

  // Two records with the same internalRef are equal even if their ids, labels or types differ.
  bool operator==(const TemplateContentData& other) const {
    return internalRef == other.internalRef;
  }

  JSON_FIELDS(id, internalRef, label, type, isBinary, isStreaming, defaultValue, enumOptions,
              importable, downloadable)
};

struct TemplateObjectData {
  std::uint64_t id = 0;
  std::string internalRef, path;
  bool isGrouped = false, isProgress = false;
  std::vector<TemplateContentData> templateContents;

  JSON_FIELDS(id, internalRef, path, isGrouped, isProgress, templateContents)
};

struct TemplateObjectListData {
  std::uint64_t id = 0;
  std::string internalRef, path;
  std::int32_t minCount = 0, maxCount = 0;
  // Sort orders these by id, so the reference type must have an `id` member that compares.
  std::vector<TemplateObjectDataFK> templateObjects;

  JSON_FIELDS(id, internalRef, path, minCount, maxCount, templateObjects)
};

using QuestionTemplateObjectListData = TemplateObjectListData;
using AnswerTemplateObjectListData = TemplateObjectListData;

struct TemplateData {
  static constexpr std::string_view ServerClass = "tavio32.TemplateData";

  // Starts as the plain template's name; the derived kinds overwrite it in their constructors. It
  // is a JSON field, so the kind travels with the data.
  std::string class_{ServerClass};
  ProjectDataFK project;
  std::uint64_t id = 0;
  std::string code, name;
  STORED_DATE(dateCreated);
  STORED_DATE(lastUpdated);
  std::uint32_t version = 0;
  bool importable = false;
  std::vector<TemplateObjectData> templateObjects;
  std::vector<TemplateObjectListData> templateObjectLists;

  // Orders the objects, the lists and what is inside them by id.
  void Sort();

  JSON_FIELDS(class_, project, id, code, name, dateCreated, lastUpdated, version, importable,
              templateObjects, templateObjectLists)
};

// The index from template id to scene that is packed with the installation.
struct TemplateSceneCollection {
  struct Data {
    std::uint64_t id = 0;
    std::string path;

    JSON_FIELDS(id, path)
  };

  std::vector<Data> collection;

  JSON_FIELDS(collection)
};

}  // namespace VostDigital::TavioStudio

// Must read the same field as operator==: if equal records hashed differently, an unordered
// container would not find them.
template <>
struct std::hash<VostDigital::TavioStudio::TemplateContentData> {
  std::size_t operator()(const VostDigital::TavioStudio::TemplateContentData& content) const {
    return std::hash<std::string>()(content.internalRef);
  }
};
