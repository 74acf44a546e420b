#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/model/activities.h"
#include "foundation/model/page_data.h"
#include "foundation/scene/dynamic_events.h"
#include "foundation/values/plain_text.h"
#include "pages/links/bound_text_behaviour.h"

namespace VostDigital::TavioStudio {

// The learner's results in an activity, or in a node that weighs several. Last attempts count.
class TemplateActivityLinkBehaviour : public BoundTextBehaviour {
  REFLECTED(TemplateActivityLinkBehaviour, BoundTextBehaviour)

 public:
  // Without an attempt, the numbers are 0 and `attempt` is null.
  struct Summary {
    std::string name;
    std::uint32_t attempt = 0;
    float grade = 0;
  };
  struct Answer {
    std::shared_ptr<PageData> page;
    std::shared_ptr<ActivityAnswer> attempt;
  };
  struct Points {
    std::shared_ptr<PageData> page;
    int depth = 0;
    // The weight is that of its own entry in its parent.
    float grade = 0, weight = 0;
  };

  Event<> OnReady;
  DynamicFloatEvent OnAbsoluteGradeCalculated, OnRelativeGradeCalculated, OnTotalPointsCalculated,
      OnAbsolutePointsCalculated;
  DynamicDateTimeEvent OnLastDateFinishedCalculated;

  ActivityLink activityLink() const { return boundText(); }
  void setActivityLink(const ActivityLink& link);

  // The values below have been worked out. The page does not wait for this.
  bool isReady() const { return isReady_; }
  std::uint64_t activityNodeId() const { return activityNodeId_; }
  // An activity that was never attempted counts as 0.
  float absoluteGrade() const { return absoluteGrade_; }
  // Such an activity is left out; its own relative grade is not a number.
  float relativeGrade() const { return relativeGrade_; }
  float totalPoints() const { return totalPoints_; }
  float absolutePoints() const { return absoluteGrade_ * totalPoints_; }
  // The zero date when there is none.
  DateTime lastDateFinished() const { return lastDateFinished_; }

  // The activities behind the node: the first by name, the others in the order of its entries.
  std::vector<Summary> GetActivityList() const;
  std::vector<Answer> GetActivityAnswers() const;
  std::vector<Points> GetConsolidationPoints() const;

 protected:
  void Evaluate() override;

 private:
  bool isReady_ = false;
  std::uint64_t activityNodeId_ = 0;
  float absoluteGrade_ = 0, relativeGrade_ = 0, totalPoints_ = 0;
  DateTime lastDateFinished_;
};

}  // namespace VostDigital::TavioStudio
