#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/fields.h"
#include "foundation/model/app_data.h"
#include "foundation/model/page_node.h"
#include "foundation/model/page_objects.h"
#include "foundation/model/server_class.h"
#include "foundation/model/stored_date.h"

namespace VostDigital::TavioStudio {

enum class PageKind { Page, Activity, Item, Quiz, Essay, TrueFalse, Survey };

// One node in one language. The kinds of page differ in their `class` text alone.
struct PageData {
  static constexpr ServerClasses<PageKind, 7> ServerClass{
      {"tavio32.PageData", "tavio32.PageDataActivity", "tavio32.PageDataItem",
       "tavio32.PageDataItemQuiz", "tavio32.PageDataItemQuest", "tavio32.PageDataItemTrue",
       "tavio32.PageDataItemSurv"}};

  std::string class_{ServerClass[PageKind::Page]};
  TemplateDataFK templateData;
  // Never null. A copy of the page shares it.
  std::shared_ptr<PageNodeFK> pageNode = std::make_shared<PageNodeFK>();
  std::uint64_t id = 0;
  LanguageData lang;
  STORED_DATE(dateCreated);
  STORED_DATE(lastUpdated);
  std::uint32_t version = 0;
  std::vector<PageObjectData> pageObjects;
  std::vector<PageObjectListData> pageObjectLists;
  QuestionPageObjectListData question;
  AnswerPageObjectListData answer;
  std::string mask;

  // A text that names no kind makes a plain page.
  PageKind kind() const { return ServerClass.Find(class_).value_or(PageKind::Page); }
  void setKind(PageKind kind) { class_ = ServerClass[kind]; }
  // An item of any of the five kinds.
  bool isActivityItem() const { return kind() >= PageKind::Item; }

  JSON_FIELDS(class_, templateData, pageNode, id, lang, dateCreated, lastUpdated, version,
              pageObjects, pageObjectLists, question, answer, mask)
};

// The pages of one language, in the server's order. Whoever holds a page keeps it, also after the
// collection has been replaced.
struct PageCollection {
  std::uint64_t rootPageNodeId = 0;
  std::vector<std::shared_ptr<PageData>> collection;

  JSON_FIELDS(rootPageNodeId, collection)
};

}  // namespace VostDigital::TavioStudio
