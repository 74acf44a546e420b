#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/values/date_time.h"
#include "foundation/model/activities.h"

namespace VostDigital::TavioStudio::Sample {

// The buttons of an activity's page and of its items. On an item page the activity is the one that
// runs or is reviewed, the player's own or, for a tutor, that of the learner whose work is shown;
// on any other page it is the page shown, and the attempts are those of the work shown
// (whose_work.h). A tutor acts on a learner's attempt only where it waits for her: she answers the
// items that only a tutor answers, and reads the learner's.
//
// The pages that an activity steps through stay out of the history: Back from any of them, and from
// the result that the finish shows on the activity's page, goes to the page that led to the
// activity. An item page that the activity did not open (a link, Forward) answers nothing: it shows
// what the last attempt holds, locked, and its one step leads to the activity's page.
class ActivitySteps : public Component {
  REFLECTED(ActivitySteps, Component)

 public:
  // On its start, for the activity's page of the player's own work: whether there is an attempt
  // that runs, one that is over, one that waits for the tutor, or none. The engine refuses a start
  // that is not allowed. While the device lacks the earlier attempts, Begin and Review say so in a
  // dialog, and what to do.
  Event<> OnNotStarted, OnRunning, OnOver, OnWaiting;
  // For a learner's work: an attempt that is over, to review; one that waits for the tutor's word;
  // none, or one that runs, which the tutor leaves alone.
  Event<> OnLearnersOver, OnForYou, OnNoSteps;
  // What the page says of the attempt, in the learner's language: that it waits, that the tutor has
  // answered, what the learner has done. Again when the tutor's word has reached the server.
  Event<const std::string&> OnNote;
  // On an item page: whether it is the first, whether another follows, or it is the last of a run
  // or of a review.
  Event<> OnFirst, OnNotLast, OnLast, OnLastReviewed;
  // On an item page whose answer is locked, one of these says whose it is: the player's own
  // answers of an attempt that is over, the tutor's word to the learner, a learner's answer that
  // their tutor reads, and the tutor's own word in a review.
  Event<> OnReviewing, OnTutorsWord, OnLearnersAnswer, OnOwnWord;
  // In place of those, when the attempt holds no answers: it was fetched without them.
  Event<> OnAnswersAway;
  // On an item page that its activity did not open, before the event of its answer.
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
  void StartOnItem();
  void StartOnActivity();
  void StartOnLearnersActivity(const ActivityAnswer* attempt);
  void Note(const std::string& key);
  void TellTimeLeft();
  static void SayAttemptsAreUnknown();

  std::int64_t shownSecond_ = -1;
  // The note about the tutor's word, which changes once it is sent.
  std::string noteKey_;
};

// Hands the item page's answer to the running attempt. The rows of its answers, each an ItemChoice,
// and the essay's field reach it through their parents. Where the answer is locked (a review, an
// item opened outside its activity, a learner's answer that their tutor reads), its operations do
// nothing.
class ItemAnswerer : public Component {
  REFLECTED(ItemAnswerer, Component)

 public:
  // When the page opens, with the answer that the attempt holds.
  Event<const std::string&> OnAnswerShown;
  // The number of pictures that the answer carries, when the page opens and when one is added.
  Event<std::int32_t> OnPicturesCounted;
  // When the page opens, if its answer cannot be changed here.
  Event<> OnLocked;

  // An answer of that grade, from 0 to 1, for ItemChoice.
  void Choose(const std::string& answer, float grade);
  // An essay's text, which counts as a full answer once it is not blank.
  void Write(const std::string& text);
  // Adds a picture from the gallery to the answer.
  void AttachPicture();
  // Takes one out of the answer, counted in the order of UploadedPicturesOf and then of the files
  // that wait for the upload, as AnswerPictures draws them.
  void RemovePicture(std::size_t place);

  // The answer given here, or held by the attempt; null when there is none.
  std::shared_ptr<const ActivityItemAnswer> shownAnswer() const;
  std::string answer() const;
  bool isReviewing() const;
  // The answer cannot be changed here.
  bool isLocked() const;

 protected:
  void Start() override;

 private:
  std::shared_ptr<ActivityItemAnswer> Draft();
  void Keep();

  std::shared_ptr<ActivityItemAnswer> draft_;
  DateTime openedAt_;
  float baseElapsed_ = 0;
};

// The hashes of the pictures that an answer names, once they have been uploaded, in their order.
std::vector<std::string> UploadedPicturesOf(const ActivityItemAnswer& answer);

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
