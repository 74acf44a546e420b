/*
 * Gives the kinds of template their own types, told apart by the class name that each constructor
 * stores in class_. Base constructors run first, so a quiz is named as a template, then as an
 * item, and last as a quiz. Kinds with a question or an answer keep them as object lists beside
 * the template's own.
 */
#pragma once

#include <string_view>

#include "foundation/model/template_data.h"

namespace VostDigital::TavioStudio {

struct TemplateDataActivity : TemplateData {
  static constexpr std::string_view ServerClass = "tavio32.TemplateDataActivity";
  TemplateDataActivity() { class_ = ServerClass; }
};

struct TemplateDataActivityItem : TemplateData {
  // Hides the base's constant, so the name found through a type is that of its own kind.
  static constexpr std::string_view ServerClass = "tavio32.TemplateDataItem";
  TemplateDataActivityItem() { class_ = ServerClass; }
};

struct TemplateDataActivityItemQuiz : TemplateDataActivityItem {
  static constexpr std::string_view ServerClass = "tavio32.TemplateDataItemQuiz";
  TemplateDataActivityItemQuiz() { class_ = ServerClass; }

  QuestionTemplateObjectListData question;
  AnswerTemplateObjectListData answer;

  // Takes the fields from TemplateData, since TemplateDataActivityItem between them declares none.
  // A field added there would have to be listed here too.
  JSON_FIELDS(JSON_BASE(TemplateData), question, answer)
};

struct TemplateDataActivityItemEssay : TemplateDataActivityItem {
  static constexpr std::string_view ServerClass = "tavio32.TemplateDataItemQuest";
  TemplateDataActivityItemEssay() { class_ = ServerClass; }

  QuestionTemplateObjectListData question;

  JSON_FIELDS(JSON_BASE(TemplateData), question)
};

struct TemplateDataActivityItemTrueFalse : TemplateDataActivityItem {
  static constexpr std::string_view ServerClass = "tavio32.TemplateDataItemTrue";
  TemplateDataActivityItemTrueFalse() { class_ = ServerClass; }

  QuestionTemplateObjectListData question;
  AnswerTemplateObjectListData answer;

  JSON_FIELDS(JSON_BASE(TemplateData), question, answer)
};

struct TemplateDataActivityItemSurvey : TemplateDataActivityItem {
  static constexpr std::string_view ServerClass = "tavio32.TemplateDataItemSurv";
  TemplateDataActivityItemSurvey() { class_ = ServerClass; }

  QuestionTemplateObjectListData question;

  JSON_FIELDS(JSON_BASE(TemplateData), question)
};

}  // namespace VostDigital::TavioStudio
