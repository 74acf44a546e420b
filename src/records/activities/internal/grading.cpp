/*
 * Works out an attempt's time, grade and approval from its answers, and makes the answers that the
 * learner did not give in this attempt: fillers and those carried over from an earlier one.
 */
#include "records/activities/internal/grading.h"

#include <algorithm>

#include "state/app_state.h"

namespace VostDigital::TavioStudio {
namespace {

void DateAsGivenNow(ActivityItemAnswer& answer) {
  answer.elapsedTime = 0;
  answer.startLocalDate = answer.localDate = ExtensionUtils::ToISOString(DateTime::UtcNow());
}

}  // namespace

void GradeAttempt(ActivityAnswer& attempt, const PageNodeFK& activity,
                  std::optional<float> defaultGrade) {
  // Summed in double, or ten answers of 0.7 would miss a passing grade of 0.7.
  double time = 0, points = 0;
  for (const auto& answer : attempt.activityItemAnswers) {
    time += answer->elapsedTime;
    points += answer->grade;
  }
  // Unanswered items pull the grade down: 4 answers of 1 point in an activity of 5 items give 0.8.
  // The 1 prevents a division by zero when there are neither items nor answers.
  const auto items = static_cast<double>(
      std::max({attempt.activityItemAnswers.size(), activity.children.size(), std::size_t{1}}));
  attempt.totalTime = static_cast<float>(time);
  attempt.grade = defaultGrade.value_or(static_cast<float>(points / items));

  // A passing grade of 0 is a real threshold; only one below 0 leaves the decision to the attempt
  // and the app's data.
  const bool isApproved = activity.passingGrade >= 0
                              ? attempt.grade >= activity.passingGrade
                              : attempt.isApproved(AppState::Current().appData.get());
  attempt.approvedStatus = isApproved ? ApprovedStatus::APPROVED : ApprovedStatus::NOT_APPROVED;
}

std::shared_ptr<ActivityItemAnswer> MakeFillerAnswer(const PageNodeFK& item) {
  const AppState& app = AppState::Current();
  auto answer = std::make_shared<ActivityItemAnswer>();
  if (const auto page = app.FindPage(item.pageData.id)) answer->setKind(AnswerKindOf(page->kind()));
  answer->pageData = item.pageData;
  answer->lang = app.currentLanguageCode;
  DateAsGivenNow(*answer);
  return answer;
}

std::shared_ptr<ActivityItemAnswer> MakeCarriedAnswer(const ActivityItemAnswer& earlier) {
  // A copy, so the earlier attempt keeps its own answer. The grade comes along, while the elapsed
  // time is set to 0 so that the new attempt's total leaves out time spent in the earlier one.
  auto answer = std::make_shared<ActivityItemAnswer>(earlier);
  answer->dateCreated.clear();
  DateAsGivenNow(*answer);
  return answer;
}

}  // namespace VostDigital::TavioStudio
