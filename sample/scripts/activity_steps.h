#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/values/date_time.h"
#include "foundation/model/activities.h"

namespace VostDigital::TavioStudio::Sample {

// The buttons of an activity's page and of its items. On an item page the activity is the one that
// runs, the player's own or, for a tutor who continues it, a tutee's; on any other page it is the
// page shown, and the attempts are the player's.
//
// The pages that an activity steps through stay out of the history: Back from any of them, and from
// the result that the finish shows on the activity's page, goes to the page that led to the
// activity. An item page that the activity did not open (a link, Forward) answers nothing: it shows
// what the player's last attempt holds, and its one step leads to the activity's page.
class ActivitySteps : public Component {
  REFLECTED(ActivitySteps, Component)

 public:
  // On its start, for the activity's page: whether there is an attempt that runs, one that is over,
  // or none. The engine refuses a start that is not allowed. While the device lacks the learner's
  // earlier attempts, Begin and Review say so in a dialog, and what to do.
  Event<> OnNotStarted, OnRunning, OnOver;
  // After OnOver, when the attempt waits for the tutor.
  Event<> OnWaiting;
  // On an item page: whether it is the first, whether another follows, or it is the last of a run
  // or of a review. OnReviewing when the answers shown are those of an attempt that is over.
  Event<> OnFirst, OnNotLast, OnLast, OnLastReviewed, OnReviewing;
  // On an item page that its activity did not open, before OnReviewing if the attempt is over.
  Event<> OnOutside;
  // Each second while a timed attempt runs, as "m:ss".
  Event<const std::string&> OnTimeLeft;

  void Begin() const;
  void Review() const;
  void Next() const;
  void Previous() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  std::uint64_t activityNodeId() const;
  static void SayAttemptsAreUnknown();

  std::int64_t shownSecond_ = -1;
};

// Hands the item page's answer to the running attempt. The rows of its answers, each an ItemChoice,
// and the essay's field reach it through their parents.
class ItemAnswerer : public Component {
  REFLECTED(ItemAnswerer, Component)

 public:
  // When the page opens, with the answer that the attempt holds.
  Event<const std::string&> OnAnswerShown;
  // The number of pictures that the answer carries.
  Event<std::int32_t> OnPicturesCounted;

  // An answer of that grade, from 0 to 1, for ItemChoice. Does nothing in a review.
  void Choose(const std::string& answer, float grade);
  // An essay's text, which counts as a full answer once it is not blank.
  void Write(const std::string& text);
  // Adds a picture from the gallery to the answer.
  void AttachPicture();

  // The answer given here, or held by the attempt.
  std::string answer() const;
  bool isReviewing() const;

 protected:
  void Start() override;

 private:
  std::shared_ptr<ActivityItemAnswer> Draft();
  void Keep();

  std::shared_ptr<ActivityItemAnswer> draft_;
  DateTime openedAt_;
  float baseElapsed_ = 0;
};

// One of the answers that an item offers. Its toggle calls Choose.
class ItemChoice : public Component {
  REFLECTED(ItemChoice, Component)

 public:
  std::string choice;
  float grade = 0;

  // When the page opens, if the attempt holds this answer.
  Event<> OnChosen;
  // In a review: on the right answer, and on a wrong one that was chosen.
  Event<> OnRight, OnWrong;

  void Choose(bool isOn) const;

 protected:
  void Start() override;
};

}  // namespace VostDigital::TavioStudio::Sample
