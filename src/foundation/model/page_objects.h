#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/fields.h"
#include "foundation/model/references.h"

namespace VostDigital::TavioStudio {

// One value of a page object.
struct PageContentData {
  std::uint64_t id = 0;
  TemplateContentDataFK templateContent;
  // The value's invariant text, or a file's hash.
  std::string value;
  std::string contentParams, contentType;
  // Of a file, in bytes.
  std::uint64_t size = 0;

  // A file that is downloaded with its branch.
  bool isBranchFile() const {
    return templateContent.isBinary && !templateContent.isStreaming &&
           !templateContent.downloadable && !value.empty();
  }

  // By value alone, so that a file that several contents name is counted and fetched once.
  bool operator==(const PageContentData& other) const { return value == other.value; }

  JSON_FIELDS(id, templateContent, value, contentParams, contentType, size)
};

struct PageObjectData {
  std::uint64_t id = 0;
  TemplateObjectDataFK templateObject;
  std::vector<PageContentData> pageContents;

  JSON_FIELDS(id, templateObject, pageContents)
};

// One row of a list.
struct PageObjectGroupData {
  std::uint64_t id = 0;
  std::uint32_t idx = 0;
  std::vector<PageObjectData> pageObjects;

  JSON_FIELDS(id, idx, pageObjects)
};

struct PageObjectListData {
  static constexpr std::string_view ServerClass = "tavio32.PageObjectList";

  std::uint64_t id = 0;
  std::string class_{ServerClass};
  TemplateObjectListDataFK templateObjectList;
  std::vector<PageObjectGroupData> pageObjectGroups;

  JSON_FIELDS(id, class_, templateObjectList, pageObjectGroups)
};

struct QuestionPageObjectListData : PageObjectListData {
  static constexpr std::string_view ServerClass = "tavio32.PageObjectListQuestion";
  QuestionPageObjectListData() : PageObjectListData{.class_{ServerClass}} {}
};

struct AnswerPageObjectListData : PageObjectListData {
  static constexpr std::string_view ServerClass = "tavio32.PageObjectListAnswer";
  AnswerPageObjectListData() : PageObjectListData{.class_{ServerClass}} {}
};

}  // namespace VostDigital::TavioStudio

template <>
struct std::hash<VostDigital::TavioStudio::PageContentData> {
  std::size_t operator()(const VostDigital::TavioStudio::PageContentData& content) const {
    return std::hash<std::string>()(content.value);
  }
};
