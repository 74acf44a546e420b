/*
 * Runs the pages of an activity: which steps and notes its own page offers, how the player moves
 * through its items, and how an answer is drafted and kept. The free functions settle whether the
 * shown page belongs to the player's own attempt or to a learner's, and hand the matching facade
 * to whoever asks. ActivitySteps fires its events once in Start and then keeps the countdown and
 * the upload note current in Update. ItemChoice passes a chosen row to the ItemAnswerer above it,
 * whose changes all go through Draft and then Keep.
 */
#include "sample/scripts/activity_steps.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <regex>
#include <utility>

#include <fmt/format.h>

#include "device/dialogs.h"
#include "engine/core/runtime.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_object.h"
#include "foundation/extensions/dates.h"
#include "foundation/scene/delay_utils.h"
#include "foundation/text/strings.h"
#include "records/activities/activity_manager.h"
#include "sample/scripts/stage.h"
#include "sample/scripts/whose_work.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio::Sample {
namespace {

// What the upload has put in an answer's text in place of a picture: its type and its hash.
const std::regex kFileTag(R"(<file type="[^"]*">([^<]*)</file>)");

// Having a current item is not enough, as the facade may hold one while another page is shown; its
// node must be the one on screen.
template <class Facade>
bool IsItemOfShown() {
  const auto item = Facade::currentActivityItemPageData();
  return item && item->pageNode->id == AppState::Current().currentNodeId;
}

// A tutor goes through a learner's attempt with the tutee's facade.
bool IsTuteeItemShown() { return WhoseWork::IsLearners() && IsItemOfShown<ActivityManagerTutee>(); }

// The item page shown is the one at which the running or reviewed activity stands.
bool IsItemPageShown() { return IsTuteeItemShown() || IsItemOfShown<ActivityManager>(); }

// `work` takes the facade of the attempt that the shown page belongs to: on an item page, that of
// the activity that stands there; elsewhere, that of the work shown.
template <class Work>
decltype(auto) OnShownAttempt(Work&& work) {
  // The tutee's facade is asked first, so a learner's attempt wins if both facades stand at the
  // same node. Since one function returns all three results, `work` must give the same type for
  // either facade.
  if (IsTuteeItemShown()) return work(ActivityManagerTutee{});
  if (IsItemOfShown<ActivityManager>()) return work(ActivityManager{});
  return WhoseWork::OnAttempts(std::forward<Work>(work));
}

// The item page shown, however it was reached; null on any other page.
std::shared_ptr<PageData> ShownItemPage() {
  const AppState& app = AppState::Current();
  auto page = app.FindPageByNode(app.currentNodeId);
  return page && page->isActivityItem() ? page : nullptr;
}

// An item page at which neither facade stands, so its item and attempt are found through the page
// tree instead. Where this is true, ShownItemPage() is not null, and callers use it unchecked.
bool IsOutsideItsActivity() { return !IsItemPageShown() && ShownItemPage(); }

// Off the item pages this is whatever item the facade of the work shown still holds, which may be
// null.
std::shared_ptr<PageData> ShownItem() {
  if (IsOutsideItsActivity()) return ShownItemPage();
  return OnShownAttempt([](auto facade) { return facade.currentActivityItemPageData(); });
}

// Null when there is no attempt. Outside the activity, the parent of the item's node stands for
// the activity, and its last attempt is taken.
std::shared_ptr<ActivityAnswer> ShownAttempt() {
  if (IsOutsideItsActivity()) {
    return WhoseWork::LastAttempt(ShownItemPage()->pageNode->parentId);
  }
  return OnShownAttempt([](auto facade) { return facade.currentActivityAnswer(); });
}

bool IsTutorsItem(const PageData* item) { return item && item->pageNode->onlyTutor; }
bool IsTutorsItemShown() { return IsTutorsItem(ShownItem().get()); }

// Looks at the direct children only. An unknown node has no tutor's item.
bool HasTutorsItem(std::uint64_t activityNodeId) {
  const auto page = AppState::Current().FindPageByNode(activityNodeId);
  return page && std::ranges::any_of(page->pageNode->children,
                                     [](const auto& item) { return item->onlyTutor; });
}

// The tutor has answered in it.
bool HoldsTutorsWord(const ActivityAnswer& attempt) {
  // An answer holds only the id of its page, so each page is looked up; one that is not found does
  // not count as the tutor's.
  return std::ranges::any_of(attempt.activityItemAnswers, [](const auto& answer) {
    return IsTutorsItem(AppState::Current().FindPage(answer->pageData.id).get());
  });
}

// A tutor goes on with a learner's attempt that waits for her word.
bool IsTutorAnswering() {
  const auto attempt = ShownAttempt();
  const auto activity = ActivityManagerTutee::currentActivityPageData();
  return IsTuteeItemShown() && attempt && attempt->status == ActivityStatus::PENDING && activity &&
         HasTutorsItem(activity->pageNode->id);
}

// A learner's attempt that the tutor is still to answer is left out even if it counts as over, or
// her own items would be locked to her.
bool IsReviewing() {
  const auto attempt = ShownAttempt();
  return attempt && attempt->isOver() && !IsTutorAnswering();
}

// In a run of the player's own, or on the items that only a tutor answers as she goes on with a
// learner's attempt.
bool IsAnswerable() {
  // For example, a tutor on an item that the learner answers passes the first two tests and fails
  // the third, so she can read it but not change it.
  return IsItemPageShown() && !IsReviewing() && (!IsTuteeItemShown() || IsTutorsItemShown());
}

// Runs `open`, which may open a page, so that the page shown stays out of the history.
template <class Open>
void OpenLeavingNoHistory(Open open) {
  AppState& app = AppState::Current();
  app.NotifyDiscardCurrentPageFromHistoryTop();
  open();
  // Nothing opens: the next move that does keeps this page.
  if (!app.isLoadingPage) app.discardCurrentPageFromHistory = false;
}

std::string WithoutFileTags(const std::string& answer) {
  return std::regex_replace(answer, kFileTag, "");
}

// Those that the answer names, and those that wait for the upload.
std::int32_t PicturesOf(const ActivityItemAnswer& answer) {
  // An answer with two tags in its text and one file that waits has 3 pictures.
  const auto named =
      std::distance(std::sregex_iterator(answer.answer.begin(), answer.answer.end(), kFileTag),
                    std::sregex_iterator());
  return static_cast<std::int32_t>(named + std::ssize(answer.files));
}

std::string FileTagsOf(const std::string& answer) {
  std::string tags;
  for (auto tag = std::sregex_iterator(answer.begin(), answer.end(), kFileTag);
       tag != std::sregex_iterator(); ++tag) {
    tags += tag->str();
  }
  return tags;
}

bool KnowsAllAttemptsShown() {
  return WhoseWork::OnAttempts([](auto facade) { return facade.KnowsAllAttempts(); });
}

// The limit finished it, not the learner, who may not have seen the time run out.
bool IsTimeUp(const ActivityAnswer& attempt) {
  return attempt.finishedStatus == ActivityFinishedStatus::DURATION_LIMIT ||
         attempt.finishedStatus == ActivityFinishedStatus::DATE_LIMIT;
}

// Whether the tutor's word in the learner's attempt has reached the server.
const char* WordNoteOf(const ActivityAnswer& attempt) {
  return attempt.dirty ? "sample.activity.word.waits" : "sample.activity.word.sent";
}

}  // namespace

REFLECT(ActivitySteps) {
  REFLECT_FIELD(OnNotStarted);
  REFLECT_FIELD(OnRunning);
  REFLECT_FIELD(OnOver);
  REFLECT_FIELD(OnWaiting);
  REFLECT_FIELD(OnLearnersOver);
  REFLECT_FIELD(OnForYou);
  REFLECT_FIELD(OnNoSteps);
  REFLECT_FIELD(OnNote);
  REFLECT_FIELD(OnFirst);
  REFLECT_FIELD(OnNotLast);
  REFLECT_FIELD(OnLast);
  REFLECT_FIELD(OnLastReviewed);
  REFLECT_FIELD(OnReviewing);
  REFLECT_FIELD(OnTutorsWord);
  REFLECT_FIELD(OnLearnersAnswer);
  REFLECT_FIELD(OnOwnWord);
  REFLECT_FIELD(OnAnswersAway);
  REFLECT_FIELD(OnOutside);
  REFLECT_FIELD(OnTimeLeft);
  REFLECT_OPERATION(Begin);
  REFLECT_OPERATION(Review);
  REFLECT_OPERATION(Next);
  REFLECT_OPERATION(Previous);
}

void ActivitySteps::Start() {
  if (ShownItemPage()) {
    // Whichever way the learner leaves this page, it is not a place to come back to.
    AppState::Current().NotifyDiscardCurrentPageFromHistoryTop();
    StartOnItem();
  } else {
    StartOnActivity();
  }
}

// Tells the buttons where the item stands in its activity, then says whose words are on the page.
// The second part picks at most one event. On a tutor's item under review, the tutor gets
// OnOwnWord and the learner OnTutorsWord; on any other item under review, the learner gets
// OnReviewing.
void ActivitySteps::StartOnItem() {
  const bool reviewing = IsReviewing();
  if (IsOutsideItsActivity()) {
    OnOutside.Invoke();
  } else {
    const std::uint64_t nodeId = activityNodeId();
    // The tests for first and last are independent: the only item of an activity fires OnFirst and
    // also OnLast or OnLastReviewed.
    if (OnShownAttempt(
            [nodeId](auto facade) { return facade.IsCurrentActivityItemTheFirst(nodeId); }))
      OnFirst.Invoke();
    if (!OnShownAttempt(
            [nodeId](auto facade) { return facade.IsCurrentActivityItemTheLast(nodeId); })) {
      OnNotLast.Invoke();
    } else if (reviewing) {
      OnLastReviewed.Invoke();
    } else {
      OnLast.Invoke();
    }
  }
  // Each side has its own words for what the other wrote.
  const bool isTutors = IsOutsideItsActivity() ? WhoseWork::IsLearners() : IsTuteeItemShown();
  const bool isTutorsItem = IsTutorsItemShown();
  const auto attempt = ShownAttempt();
  const bool isLocked = (isTutors && !isTutorsItem) || reviewing;
  // An attempt that is over but holds no answers at all is told apart here, before the other cases
  // could present the item as one left unanswered.
  if (isLocked && attempt && attempt->isOver() && attempt->activityItemAnswers.empty()) {
    OnAnswersAway.Invoke();
  } else if (isTutors && !isTutorsItem) {
    OnLearnersAnswer.Invoke();
  } else if (reviewing) {
    (isTutors ? OnOwnWord : isTutorsItem ? OnTutorsWord : OnReviewing).Invoke();
  }
}

// Chooses the events by the stage of the last attempt. The Finished case dereferences the attempt,
// so StageOf must not give that stage for null.
void ActivitySteps::StartOnActivity() {
  const auto attempt = WhoseWork::LastAttempt(activityNodeId());
  if (WhoseWork::IsLearners()) {
    StartOnLearnersActivity(attempt.get());
    return;
  }
  switch (StageOf(attempt.get())) {
    case Stage::NotStarted:
      OnNotStarted.Invoke();
      break;
    case Stage::UnderWay:
      OnRunning.Invoke();
      break;
    case Stage::Waiting:
      OnWaiting.Invoke();
      Note("sample.activity.waiting");
      break;
    case Stage::Finished:
      OnOver.Invoke();
      // One note at most: where the tutor has answered, that is said even if time had also run
      // out.
      if (HoldsTutorsWord(*attempt)) {
        Note("sample.activity.answered");
      } else if (IsTimeUp(*attempt)) {
        Note("sample.activity.time.up");
      }
      break;
  }
}

void ActivitySteps::StartOnLearnersActivity(const ActivityAnswer* attempt) {
  switch (StageOf(attempt)) {
    case Stage::NotStarted:
      OnNoSteps.Invoke();
      Note("sample.activity.learner.none");
      break;
    case Stage::UnderWay:
      OnNoSteps.Invoke();
      Note("sample.activity.learner.running");
      break;
    case Stage::Waiting:
      // With no item for the tutor there is nothing for her to add, so a waiting attempt is shown
      // like a finished one.
      if (HasTutorsItem(activityNodeId())) {
        OnForYou.Invoke();
        Note("sample.activity.learner.waits");
      } else {
        OnLearnersOver.Invoke();
      }
      break;
    case Stage::Finished:
      OnLearnersOver.Invoke();
      if (HoldsTutorsWord(*attempt)) Note(WordNoteOf(*attempt));
      break;
  }
}

// Remembers the key, by which Update knows whether the note can still change. The translated text
// is the format and the learner's name its one argument; a text without a placeholder leaves the
// name out.
void ActivitySteps::Note(const std::string& key) {
  noteKey_ = key;
  OnNote.Invoke(fmt::format(fmt::runtime(AppState::GetI18n(key)), WhoseWork::ChosenLearnerName()));
}

void ActivitySteps::Update() {
  TellTimeLeft();
  // Only this note changes while the page is open. Once it has been replaced, noteKey_ differs and
  // later frames stop here.
  if (noteKey_ != "sample.activity.word.waits") return;
  // The upload that the finish started has ended.
  const auto attempt = WhoseWork::LastAttempt(activityNodeId());
  if (attempt && WordNoteOf(*attempt) != noteKey_) Note(WordNoteOf(*attempt));
}

void ActivitySteps::TellTimeLeft() {
  const std::uint64_t nodeId = activityNodeId();
  const auto attempt =
      OnShownAttempt([nodeId](auto facade) { return facade.GetLastAttemptActivity(nodeId); });
  // Only an attempt that is under way and has a countdown shows its time.
  if (!attempt || attempt->status != ActivityStatus::INITIATED || !attempt->isCountdown()) return;
  // Rounded up, so that 0:00 appears only when nothing is left: 59.2 seconds show as 1:00. Time
  // already overrun stays at zero.
  const std::int64_t seconds = std::max<std::int64_t>(
      0, static_cast<std::int64_t>(std::ceil(attempt->timeLeft().totalSeconds())));
  // Update comes here each frame, but listeners hear of a second once.
  if (seconds == shownSecond_) return;
  shownSecond_ = seconds;
  // Minutes are not folded into hours: 125 seconds give 2:05, and 3725 give 62:05.
  OnTimeLeft.Invoke(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
}

// On an item page this is the activity around the item, by the page tree or by the facade. On any
// other page it is the shown node itself, which is right for the activity's own page.
std::uint64_t ActivitySteps::activityNodeId() const {
  if (IsOutsideItsActivity()) return ShownItemPage()->pageNode->parentId;
  if (IsItemPageShown()) {
    const auto activity =
        OnShownAttempt([](auto facade) { return facade.currentActivityPageData(); });
    if (activity) return activity->pageNode->id;
  }
  return AppState::Current().currentNodeId;
}

void ActivitySteps::Begin() const {
  if (!KnowsAllAttemptsShown()) return SayAttemptsAreUnknown();
  // Read before anything opens, since the result follows the page that is shown.
  const std::uint64_t nodeId = activityNodeId();
  OpenLeavingNoHistory([nodeId] {
    WhoseWork::OnAttempts([nodeId](auto facade) { facade.StartActivity(nodeId, true); });
  });
}

void ActivitySteps::Review() const {
  if (!KnowsAllAttemptsShown()) return SayAttemptsAreUnknown();
  const std::uint64_t nodeId = activityNodeId();
  OpenLeavingNoHistory([nodeId] {
    WhoseWork::OnAttempts([nodeId](auto facade) { facade.ReviewActivity(nodeId, true); });
  });
}

// The engine refuses then, and would only say so in the log.
void ActivitySteps::SayAttemptsAreUnknown() {
  Service<Dialogs>().Show(
      {AppState::GetI18n("sample.activity.unknown", "This activity cannot open yet"),
       AppState::GetI18n("sample.activity.unknown.help",
                         "Your earlier attempts are not on this device. Connect to the internet, "
                         "then press Send and fetch everything on your profile page."),
       {"OK"}});
}

void ActivitySteps::Next() const {
  const std::uint64_t nodeId = activityNodeId();
  // No run stands at this page, so there is no next item; the way on is the activity's own page.
  if (IsOutsideItsActivity()) {
    AppState::Current().LoadPageByNode(nodeId, {});
    return;
  }
  OnShownAttempt([nodeId](auto facade) { return facade.Next(nodeId, true); });
}

void ActivitySteps::Previous() const {
  const std::uint64_t nodeId = activityNodeId();
  OnShownAttempt([nodeId](auto facade) { return facade.Previous(nodeId); });
}

REFLECT(ItemAnswerer) {
  REFLECT_FIELD(OnAnswerShown);
  REFLECT_FIELD(OnPicturesCounted);
  REFLECT_FIELD(OnLocked);
  REFLECT_OPERATION(Write);
  REFLECT_OPERATION(AttachPicture);
}

void ItemAnswerer::Start() {
  // Taken before anything else: a new answer starts at this time, and the time spent is counted
  // from it.
  openedAt_ = DateTime::UtcNow();
  if (!ShownItemPage()) return;
  // ShownItem() is not null on an item page: either a facade stands at it, or the page itself is
  // returned.
  const auto held = ActivityFacadeBase::GetActivityItemAnswer(ShownAttempt(), ShownItem()->id);
  OnAnswerShown.Invoke(held ? WithoutFileTags(held->answer) : std::string());
  OnPicturesCounted.Invoke(held ? PicturesOf(*held) : 0);
  if (!IsAnswerable()) OnLocked.Invoke();
}

// The draft, once there is one, is the answer. Until then the held answer is read as it is,
// without making a draft, so that only looking at a page changes nothing.
std::shared_ptr<const ActivityItemAnswer> ItemAnswerer::shownAnswer() const {
  if (draft_) return draft_;
  const auto item = ShownItem();
  return item ? ActivityFacadeBase::GetActivityItemAnswer(ShownAttempt(), item->id) : nullptr;
}

std::string ItemAnswerer::answer() const {
  const auto shown = shownAnswer();
  return shown ? shown->answer : std::string();
}

bool ItemAnswerer::isReviewing() const { return IsReviewing(); }

bool ItemAnswerer::isLocked() const { return !IsAnswerable(); }

void ItemAnswerer::Choose(const std::string& answer, float grade) {
  if (!IsAnswerable()) return;
  // A repeat of the same choice is dropped, so it adds no time and no new date to the answer.
  if (draft_ && draft_->answer == answer && draft_->grade == grade) return;
  // With no draft yet, the text alone is compared with the held answer, so a row that merely
  // repeats it does not start a draft.
  if (!draft_ && this->answer() == answer) return;
  const auto draft = Draft();
  draft->answer = answer;
  draft->grade = grade;
  Keep();
}

void ItemAnswerer::Write(const std::string& text) {
  if (!IsAnswerable()) return;
  // The field shows the text without its file tags, so it is compared that way too.
  if (WithoutFileTags(answer()) == text) return;
  const auto draft = Draft();
  // The field never held the tags, so they are put back behind the new text; without this, typing
  // would drop the uploaded pictures.
  draft->answer = text + FileTagsOf(draft->answer);
  // Any text that is not blank earns the full grade. Pictures do not count: blank text with a
  // picture still gets 0.
  draft->grade = Trim(text).empty() ? 0.0F : 1.0F;
  Keep();
}

void ItemAnswerer::AttachPicture() {
  if (!IsAnswerable()) return;
  const auto draft = Draft();
  // The page may be gone, or the picture not added, by the time this is called, so nothing is kept
  // or counted until all three tests pass. The lambda shares the draft, which keeps it alive until
  // then.
  ActivityFacadeBase::AddImageToActivityItemAnswer(draft, [self = Ref(this), draft](bool added) {
    if (!added || !self || self->draft_ != draft) return;
    self->Keep();
    self->OnPicturesCounted.Invoke(PicturesOf(*draft));
  });
}

// Counts places as PicturesOf does, uploaded pictures first and waiting files after them. With two
// tags and three files, place 1 removes the second tag, and place 3 removes the second file, at
// index 3 - 2 = 1.
void ItemAnswerer::RemovePicture(std::size_t place) {
  if (!IsAnswerable()) return;
  const auto draft = Draft();
  auto tag = std::sregex_iterator(draft->answer.begin(), draft->answer.end(), kFileTag);
  std::size_t tags = 0;
  for (; tag != std::sregex_iterator() && tags < place; ++tag) ++tags;
  if (tag != std::sregex_iterator()) {
    // Erasing invalidates the iterator, so it is not used again after this.
    draft->answer.erase(static_cast<std::size_t>(tag->position()),
                        static_cast<std::size_t>(tag->length()));
  } else if (place - tags < draft->files.size()) {
    draft->files.erase(draft->files.begin() + static_cast<std::ptrdiff_t>(place - tags));
  } else {
    // A place past the last picture changes nothing and keeps nothing.
    return;
  }
  Keep();
  OnPicturesCounted.Invoke(PicturesOf(*draft));
}

// Makes the draft on the first change and returns the same one afterwards. It needs an item to be
// shown, which callers ensure by testing IsAnswerable first.
std::shared_ptr<ActivityItemAnswer> ItemAnswerer::Draft() {
  if (draft_) return draft_;
  const auto item = ShownItem();
  const auto held = ActivityFacadeBase::GetActivityItemAnswer(ShownAttempt(), item->id);
  if (held) {
    // A copy, so the held answer stays as it is until Keep hands the draft over.
    draft_ = std::make_shared<ActivityItemAnswer>(*held);
  } else {
    draft_ = std::make_shared<ActivityItemAnswer>();
    draft_->setKind(AnswerKindOf(item->kind()));
    draft_->pageData.id = item->id;
    draft_->lang = AppState::Current().currentLanguageCode;
    draft_->startLocalDate = ExtensionUtils::ToISOString(openedAt_);
  }
  // This visit's time is added at every keeping.
  baseElapsed_ = draft_->elapsedTime;
  return draft_;
}

void ItemAnswerer::Keep() {
  const DateTime now = DateTime::UtcNow();
  // Counted from the base each time, not added to the last sum. With 30 seconds from before,
  // keeping after 12 and again after 20 gives 42 and then 50, not 62.
  draft_->elapsedTime = baseElapsed_ + static_cast<float>((now - openedAt_).totalSeconds());
  draft_->localDate = ExtensionUtils::ToISOString(now);
  OnShownAttempt([this](auto facade) {
    facade.AddActivityItemAnswer(facade.currentActivityPageData()->pageNode->id, draft_);
  });
}

// The hashes come in the order of their tags, so the index of each is also the place that
// RemovePicture takes for it.
std::vector<std::string> UploadedPicturesOf(const ActivityItemAnswer& answer) {
  std::vector<std::string> hashes;
  for (auto tag = std::sregex_iterator(answer.answer.begin(), answer.answer.end(), kFileTag);
       tag != std::sregex_iterator(); ++tag) {
    hashes.push_back((*tag)[1].str());
  }
  return hashes;
}

REFLECT(ItemChoice) {
  REFLECT_FIELD(choice);
  REFLECT_FIELD(grade);
  REFLECT_FIELD(OnChosen);
  REFLECT_FIELD(OnRight);
  REFLECT_FIELD(OnWrong);
  REFLECT_OPERATION(Choose);
}

void ItemChoice::Start() {
  // After the bindings of the row's fields.
  DelayUtils::WaitForEndOfFrame(*this, false, [this] {
    const auto* answerer = sceneObject().GetComponentInParent<ItemAnswerer>();
    // An empty choice would equal the answer of an unanswered item and show as chosen.
    if (!answerer || choice.empty()) return;
    const bool chosen = answerer->answer() == choice;
    if (chosen) OnChosen.Invoke();
    const auto item = ShownItem();
    // Right and wrong are told only in review, and not in a survey.
    if (!answerer->isReviewing() || !item || item->kind() == PageKind::Survey) return;
    // The right row is marked whether chosen or not, a wrong one only if chosen. If A was chosen
    // and B has grade 1, A fires OnChosen and OnWrong, B fires OnRight, and an unchosen C with
    // grade 0 fires nothing.
    if (grade == 1) {
      OnRight.Invoke();
    } else if (chosen) {
      OnWrong.Invoke();
    }
  });
}

void ItemChoice::Choose(bool isOn) const {
  // A row that is turned off does not clear the answer; the row turned on replaces it.
  if (!isOn) return;
  if (auto* answerer = sceneObject().GetComponentInParent<ItemAnswerer>())
    answerer->Choose(choice, grade);
}

}  // namespace VostDigital::TavioStudio::Sample
