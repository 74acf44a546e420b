#include "sample/scripts/activity_steps.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <utility>

#include "engine/core/log.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_object.h"
#include "foundation/extensions/dates.h"
#include "foundation/scene/delay_utils.h"
#include "foundation/text/strings.h"
#include "records/activities/activity_manager.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio::Sample {
namespace {

// What the upload has put in an answer's text in place of a picture.
const std::regex kFileTag(R"(<file type="[^"]*">[^<]*</file>)");

bool IsItemPageShown() {
  const auto item = ActivityManager::currentActivityItemPageData();
  return item && item->pageNode->id == AppState::Current().currentNodeId;
}

bool IsReviewing() {
  const auto attempt = ActivityManager::currentActivityAnswer();
  return attempt && attempt->isOver();
}

std::string WithoutFileTags(const std::string& answer) {
  return std::regex_replace(answer, kFileTag, "");
}

// Those that the answer names, and those that wait for the upload.
std::int32_t PicturesOf(const ActivityItemAnswer& answer) {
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

}  // namespace

REFLECT(ActivitySteps) {
  REFLECT_FIELD(OnNotStarted);
  REFLECT_FIELD(OnRunning);
  REFLECT_FIELD(OnOver);
  REFLECT_FIELD(OnFirst);
  REFLECT_FIELD(OnNotLast);
  REFLECT_FIELD(OnLast);
  REFLECT_FIELD(OnLastReviewed);
  REFLECT_FIELD(OnReviewing);
  REFLECT_FIELD(OnTimeLeft);
  REFLECT_OPERATION(Begin);
  REFLECT_OPERATION(Review);
  REFLECT_OPERATION(Next);
  REFLECT_OPERATION(Previous);
}

void ActivitySteps::Start() {
  if (IsItemPageShown()) {
    const bool reviewing = IsReviewing();
    if (ActivityManager::IsCurrentActivityItemTheFirst(activityNodeId())) OnFirst.Invoke();
    if (!ActivityManager::IsCurrentActivityItemTheLast(activityNodeId())) {
      OnNotLast.Invoke();
    } else if (reviewing) {
      OnLastReviewed.Invoke();
    } else {
      OnLast.Invoke();
    }
    if (reviewing) OnReviewing.Invoke();
    return;
  }
  const auto attempt = ActivityManager::GetLastAttemptActivity(activityNodeId());
  if (attempt && attempt->status == ActivityStatus::INITIATED) {
    OnRunning.Invoke();
  } else if (attempt && attempt->isOver()) {
    OnOver.Invoke();
  } else {
    OnNotStarted.Invoke();
  }
}

void ActivitySteps::Update() {
  const auto attempt = ActivityManager::GetLastAttemptActivity(activityNodeId());
  if (!attempt || attempt->status != ActivityStatus::INITIATED || !attempt->isCountdown()) return;
  const std::int64_t seconds = std::max<std::int64_t>(
      0, static_cast<std::int64_t>(std::ceil(attempt->timeLeft().totalSeconds())));
  if (seconds == shownSecond_) return;
  shownSecond_ = seconds;
  OnTimeLeft.Invoke(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
}

std::uint64_t ActivitySteps::activityNodeId() const {
  const auto activity = ActivityManager::currentActivityPageData();
  if (IsItemPageShown() && activity) return activity->pageNode->id;
  return AppState::Current().currentNodeId;
}

void ActivitySteps::Begin() const { ActivityManager::StartActivity(activityNodeId(), true); }

void ActivitySteps::Review() const { ActivityManager::ReviewActivity(activityNodeId(), true); }

void ActivitySteps::Next() const { ActivityManager::Next(activityNodeId(), true); }

void ActivitySteps::Previous() const { ActivityManager::Previous(activityNodeId()); }

REFLECT(ItemAnswerer) {
  REFLECT_FIELD(OnAnswerShown);
  REFLECT_FIELD(OnPicturesCounted);
  REFLECT_OPERATION(Write);
  REFLECT_OPERATION(AttachPicture);
}

void ItemAnswerer::Start() {
  openedAt_ = DateTime::UtcNow();
  if (!IsItemPageShown()) {
    Log::Warning("This item was not opened by its activity, so its answers are not kept.");
    return;
  }
  const auto held = ActivityFacadeBase::GetActivityItemAnswer(
      ActivityManager::currentActivityAnswer(), ActivityManager::currentActivityItemPageData()->id);
  OnAnswerShown.Invoke(held ? WithoutFileTags(held->answer) : std::string());
  OnPicturesCounted.Invoke(held ? PicturesOf(*held) : 0);
}

std::string ItemAnswerer::answer() const {
  if (draft_) return draft_->answer;
  const auto item = ActivityManager::currentActivityItemPageData();
  const auto found = item ? ActivityFacadeBase::GetActivityItemAnswer(
                                ActivityManager::currentActivityAnswer(), item->id)
                          : nullptr;
  return found ? found->answer : std::string();
}

bool ItemAnswerer::isReviewing() const { return IsReviewing(); }

void ItemAnswerer::Choose(const std::string& answer, float grade) {
  if (IsReviewing() || !IsItemPageShown()) return;
  if (draft_ && draft_->answer == answer && draft_->grade == grade) return;
  if (!draft_ && this->answer() == answer) return;
  const auto draft = Draft();
  draft->answer = answer;
  draft->grade = grade;
  Keep();
}

void ItemAnswerer::Write(const std::string& text) {
  if (IsReviewing() || !IsItemPageShown()) return;
  if (WithoutFileTags(answer()) == text) return;
  const auto draft = Draft();
  draft->answer = text + FileTagsOf(draft->answer);
  draft->grade = Trim(text).empty() ? 0.0F : 1.0F;
  Keep();
}

void ItemAnswerer::AttachPicture() {
  if (IsReviewing() || !IsItemPageShown()) return;
  const auto draft = Draft();
  ActivityManager::AddImageToActivityItemAnswer(draft, [self = Ref(this), draft](bool added) {
    if (!added || !self || self->draft_ != draft) return;
    self->Keep();
    self->OnPicturesCounted.Invoke(PicturesOf(*draft));
  });
}

std::shared_ptr<ActivityItemAnswer> ItemAnswerer::Draft() {
  if (draft_) return draft_;
  const auto item = ActivityManager::currentActivityItemPageData();
  const auto held =
      ActivityFacadeBase::GetActivityItemAnswer(ActivityManager::currentActivityAnswer(), item->id);
  if (held) {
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
  draft_->elapsedTime = baseElapsed_ + static_cast<float>((now - openedAt_).totalSeconds());
  draft_->localDate = ExtensionUtils::ToISOString(now);
  ActivityManager::AddActivityItemAnswer(ActivityManager::currentActivityPageData()->pageNode->id,
                                         draft_);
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
    if (!answerer || choice.empty()) return;
    const bool chosen = answerer->answer() == choice;
    if (chosen) OnChosen.Invoke();
    const auto item = ActivityManager::currentActivityItemPageData();
    if (!answerer->isReviewing() || !item || item->kind() == PageKind::Survey) return;
    if (grade == 1) {
      OnRight.Invoke();
    } else if (chosen) {
      OnWrong.Invoke();
    }
  });
}

void ItemChoice::Choose(bool isOn) const {
  if (!isOn) return;
  if (auto* answerer = sceneObject().GetComponentInParent<ItemAnswerer>())
    answerer->Choose(choice, grade);
}

}  // namespace VostDigital::TavioStudio::Sample
