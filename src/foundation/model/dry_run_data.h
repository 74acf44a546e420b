#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/json/fields.h"
#include "foundation/model/template_data.h"

namespace VostDigital::TavioStudio {

// The authoring tool's report of how a template's definition and its scene differ. The links to
// the two sides own nothing and are not stored.
struct DryRunData {
  template <class Definition>
  struct Entry {
    std::uint64_t id = 0;
    std::string internalRef;
    const Definition* definition = nullptr;
    Ref<Object> sceneObject;

    JSON_FIELDS(id, internalRef)
  };

  using TOData = Entry<TemplateObjectData>;
  using TOLData = Entry<TemplateObjectListData>;

  struct TCData : Entry<TemplateContentData> {
    std::uint64_t templateObjectId = 0;
    std::string templateObjectInternalRef;

    JSON_FIELDS(id, internalRef, templateObjectId, templateObjectInternalRef)
  };

  std::vector<TOData> newObjects, deletedObjects, invalidObjects;
  std::vector<TCData> newContents, deletedContents, invalidContents;
  std::vector<TOLData> newLists, deletedLists, invalidLists;

  JSON_FIELDS(newObjects, deletedObjects, invalidObjects, newContents, deletedContents,
              invalidContents, newLists, deletedLists, invalidLists)
};

}  // namespace VostDigital::TavioStudio
