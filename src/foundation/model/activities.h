#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/fields.h"
#include "foundation/model/app_data.h"
#include "foundation/model/page_data.h"
#include "foundation/model/page_node.h"
#include "foundation/model/server_class.h"
#include "foundation/model/stored_date.h"

namespace VostDigital::TavioStudio {

enum class ActivityStatus : std::uint32_t {
  NONINITIATED,
  INITIATED,
  TIMEUP,
  FINISHED,
  // A tutor asked for a new attempt.
  REDO,
  // Waiting for a tutor, or finished late.
  PENDING
};
enum class ApprovedStatus : std::uint32_t { WAITING_CORRECTION, APPROVED, NOT_APPROVED };
enum class ActivityFinishedStatus : std::uint32_t {
  NONE,
  NORMAL,
  DURATION_LIMIT,
  DATE_LIMIT,
  DATE_LIMIT_EXCEEDED,
  STARTED_OVERTIME
};
enum class ActivityAttemptsRule : std::uint32_t { DEFAULT };

// An attachment of an item answer.
struct ActivityItemAnswerFileData {
  // Empty until the upload has succeeded.
  std::string hash;
  std::string name;
  // The bytes in Base64, while they wait for the upload.
  std::string cache;
  std::string type;

  // Throws FormatError for a damaged cache.
  std::string data() const;
  void setData(std::string_view bytes);

  JSON_FIELDS(hash, name, cache, type)
};

enum class ItemAnswerKind { Plain, Quiz, Essay, TrueFalse, Survey };

// The kind of answer that an item page of that kind takes.
ItemAnswerKind AnswerKindOf(PageKind page);

// The answer to one item page. The kinds differ in their `class` text alone.
struct ActivityItemAnswer {
  static constexpr ServerClasses<ItemAnswerKind, 5> ServerClass{
      {"tavio32.ActivityItemAnswer", "tavio32.ActivityItemAnswerQuiz",
       "tavio32.ActivityItemAnswerQuest", "tavio32.ActivityItemAnswerTrue",
       "tavio32.ActivityItemAnswerSurv"}};

  std::string class_{ServerClass[ItemAnswerKind::Plain]};
  PageDataFK pageData;
  // The server's; 0 for an answer made here.
  std::uint64_t id = 0;
  // The template page's own state.
  std::string gameData;
  std::string answer, lang;
  float grade = 0;
  float elapsedTime = 0;
  std::vector<ActivityItemAnswerFileData> files;
  STORED_DATE(dateCreated);
  STORED_DATE(startLocalDate);
  STORED_DATE(localDate);

  ItemAnswerKind kind() const { return ServerClass.Find(class_).value_or(ItemAnswerKind::Plain); }
  void setKind(ItemAnswerKind kind) { class_ = ServerClass[kind]; }
  bool isRight() const { return grade == 1; }

  JSON_FIELDS(class_, pageData, id, gameData, answer, lang, grade, elapsedTime, files, dateCreated,
              startLocalDate, localDate)
};

// One attempt of one user, identified by its node's id and its number. A copy shares the item
// answers.
struct ActivityAnswer {
  AppDataFK app;
  // As it stood when the attempt started.
  PageNodeFK pageNode;
  // From 1.
  std::uint32_t attempt = 0;
  std::string username, tutorUsername;
  ActivityStatus status = ActivityStatus::NONINITIATED;
  ActivityFinishedStatus finishedStatus = ActivityFinishedStatus::NONE;
  float grade = 0, totalTime = 0;
  std::vector<std::shared_ptr<ActivityItemAnswer>> activityItemAnswers;
  bool dirty = false, showWarning = false;
  std::string dateLimit = ExtensionUtils::kZeroDateText;
  STORED_DATE(startLocalDate);
  // When it was finished.
  STORED_DATE(localDate);
  ApprovedStatus approvedStatus = ApprovedStatus::WAITING_CORRECTION;
  std::string marker;

  DateTime dateLimiteAsDateTime() const { return ExtensionUtils::ParseDate(dateLimit); }
  // By the app's passing grade alone, which is 0 without an app record.
  bool isApproved(const AppData* appData) const {
    return grade >= (appData ? appData->passingGrade : 0);
  }
  bool isCountdown() const { return dateLimit != ExtensionUtils::kZeroDateText; }
  bool isOver() const { return status > ActivityStatus::TIMEUP; }
  // Negative once the limit has passed.
  TimeSpan timeLeft() const;
  // Null when that page has no answer.
  std::shared_ptr<ActivityItemAnswer> FindItemAnswer(std::uint64_t pageId) const;

  JSON_FIELDS(app, pageNode, attempt, username, tutorUsername, status, finishedStatus, grade,
              totalTime, activityItemAnswers, dirty, showWarning, dateLimit, startLocalDate,
              localDate, approvedStatus, marker)
  JSON_REQUIRED(pageNode, attempt)
};

struct ActivityCollection {
  STORED_DATE(lastActivity);
  std::vector<std::shared_ptr<ActivityAnswer>> collection;

  // Gives every item answer whose `class` names a special kind that kind's exact text.
  void SettleKinds();

  JSON_FIELDS(lastActivity, collection)
  JSON_REQUIRED(lastActivity, collection)
};

}  // namespace VostDigital::TavioStudio
