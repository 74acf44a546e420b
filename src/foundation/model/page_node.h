#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/fields.h"
#include "foundation/model/references.h"
#include "foundation/model/stored_date.h"

namespace VostDigital::TavioStudio {

// What starting an activity does with an attempt that is still running.
enum class RunningAttemptBehaviour : std::uint32_t {
  DEFAULT,
  FINISHATTEMPT,
  RESETATTEMPT,
  CONTINUEFROMLASTITEM
};
enum class ActivityStartBehaviour : std::uint32_t { FULLREDO, REDOJUSTWRONG };
enum class ActivityReviewBehaviour : std::uint32_t {
  FULLREVIEW,
  RIGHTREVIEW,
  WRONGREVIEW,
  BRIEFREVIEW
};
// What finishing fills in for the items left unanswered.
enum class ActivityFinishBehaviour : std::uint32_t {
  SEND_NONE,
  SEND_PROGRESS,
  SEND_ACTIVITY,
  SEND_FULL
};

struct PageNodeSettings {
  bool downloadPoint = false, progPoint = false, activityPoint = false;
  std::uint32_t totalActivities = 0, totalProgressPages = 0, totalProgressObjects = 0;
  float activityWeightSum = 0;
  // The activities that make up the node's grade, as "id:weight,id:weight".
  std::string activityNodes;
  RunningAttemptBehaviour activityBehaviour = RunningAttemptBehaviour::FINISHATTEMPT;
  ActivityStartBehaviour activityStartBehaviour = ActivityStartBehaviour::FULLREDO;
  ActivityReviewBehaviour activityReviewBehaviour = ActivityReviewBehaviour::FULLREVIEW;
  ActivityFinishBehaviour activityFinishBehaviour = ActivityFinishBehaviour::SEND_NONE;
  bool shuffleActivity = false, shuffleItemAnswers = false;
  std::uint32_t displayGrade = 0;
  // Minutes for one attempt; 0 is no limit.
  std::uint32_t duration = 0;
  OPTIONAL_DATE(dateLimit);
  // dateLimit and duration do not close the activity.
  bool overrideLimit = false;
  bool onlyTutor = false, showAllToStudent = false;
  float passingGrade = 0;

  JSON_FIELDS(downloadPoint, progPoint, activityPoint, totalActivities, totalProgressPages,
              totalProgressObjects, activityWeightSum, activityNodes, activityBehaviour,
              activityStartBehaviour, activityReviewBehaviour, activityFinishBehaviour,
              shuffleActivity, shuffleItemAnswers, displayGrade, duration, dateLimit, overrideLimit,
              onlyTutor, showAllToStudent, passingGrade)
};

// The node record that every page carries.
struct PageNodeFK : PageNodeSettings {
  std::uint64_t id = 0, parentId = 0;
  std::string name;
  // The position among its siblings.
  std::uint32_t idx = 0;

  // Not stored: PageTree sets these two. The children are the very records that the child pages
  // hold, in the order of the collection.
  std::vector<std::shared_ptr<PageNodeFK>> children;
  PageDataFK pageData;

  JSON_FIELDS(id, parentId, name, idx, JSON_BASE(PageNodeSettings))
  JSON_REQUIRED(id)
};

}  // namespace VostDigital::TavioStudio
