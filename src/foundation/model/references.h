#pragma once

#include <cstdint>
#include <string>

#include "engine/json/fields.h"

namespace VostDigital::TavioStudio {

// A record whose name ends in FK stands inside another and refers to a third by its id.

struct AppDataFK {
  std::string id;

  JSON_FIELDS(id)
};

struct ProjectDataFK {
  std::string id;

  JSON_FIELDS(id)
};

struct TeamDataFK {
  std::string id;

  JSON_FIELDS(id)
};

struct NumberFK {
  std::uint64_t id = 0;

  JSON_FIELDS(id)
};

using PageDataFK = NumberFK;
using PageNodePrefsFK = NumberFK;
using PageNodeTagsFK = NumberFK;
using PageObjectDataFK = NumberFK;
using TemplateDataFK = NumberFK;
using TemplateObjectListDataFK = NumberFK;

struct TemplateObjectDataFK {
  std::uint64_t id = 0;
  std::string internalRef;

  JSON_FIELDS(id, internalRef)
};

struct TemplateContentDataFK {
  std::uint64_t id = 0;
  std::string internalRef;
  // The value is a file's hash.
  bool isBinary = false;
  // The file is played from the server and never stored.
  bool isStreaming = false;
  // The file is fetched when the learner asks for it, not with its branch.
  bool downloadable = false;

  JSON_FIELDS(id, internalRef, isBinary, isStreaming, downloadable)
};

}  // namespace VostDigital::TavioStudio
