/*
 * Gives the program static functions over one learner's attempts without showing it the class that
 * does the work. A call usually asks manager() for the internal of the owner that O names and
 * passes its arguments on, with a few fixed choices added. The player and tutee facades share
 * these bodies and differ in O and in their own FinishActivity. Adding a picture uses no manager:
 * it changes an answer object that the caller stores afterwards.
 */
#include "records/activities/activity_manager.h"

#include <utility>

#include "records/activities/internal/activity_manager_internal.h"
#include "state/gallery_pick.h"
#include "store/per_owner.h"

namespace VostDigital::TavioStudio {
namespace {

// O is a function and not a value, so the owner can be asked for at the time of a call. Player and
// Tutee give two separate types here.
template <StoreOwner (*O)()>
using Internals = PerOwner<ActivityManagerInternal, O>;

}  // namespace

// The outcome comes through `doneCallback`, which may be empty. It gets true only after a file has
// been added to the answer.
void ActivityFacadeBase::AddImageToActivityItemAnswer(ItemAnswer activityItemAnswer,
                                                      std::function<void(bool)> doneCallback) {
  const auto report = [done = std::move(doneCallback)](bool added) {
    if (done) done(added);
  };
  // The lambda shares ownership of the answer, which stays alive as long as the lambda does.
  const auto attach = [answer = std::move(activityItemAnswer), report](const std::string& path) {
    // A null answer or an empty path skips the load and ends in a report of false, as does a
    // picture that cannot be loaded. The load comes before the push, so a failure leaves `files`
    // as it was.
    const auto jpeg = answer && !path.empty() ? GalleryPick::LoadAsJpeg(path) : std::nullopt;
    if (jpeg) {
      answer->files.push_back(
          {.name = GalleryPick::JpegNameOf(path), .type = GalleryPick::kJpegType});
      answer->files.back().setData(*jpeg);
    }
    report(jpeg.has_value());
  };
  GalleryPick::Open(MediaKind::Image, attach, [&report] { report(false); });
}

template <StoreOwner (*O)()>
const ActivityCollection& ActivityFacade<O>::activityCollection() {
  return manager().activityCollection();
}
template <StoreOwner (*O)()>
bool ActivityFacade<O>::SetActivityCollection(const std::shared_ptr<ActivityCollection>& fetched,
                                              bool serialize) {
  return manager().SetActivityCollection(fetched, serialize);
}
template <StoreOwner (*O)()>
bool ActivityFacade<O>::Serialize() {
  return manager().Serialize();
}
template <StoreOwner (*O)()>
bool ActivityFacade<O>::Deserialize() {
  return manager().Deserialize();
}
template <StoreOwner (*O)()>
void ActivityFacade<O>::DeleteAll(bool deleteManager) {
  Internals<O>::Delete(&ActivityManagerInternal::DeleteAll, deleteManager);
}
template <StoreOwner (*O)()>
void ActivityFacade<O>::DeleteConfirmed(bool deleteManager) {
  Internals<O>::Delete(&ActivityManagerInternal::DeleteConfirmed, deleteManager);
}
template <StoreOwner (*O)()>
Refetches ActivityFacade<O>::FetchAgain() {
  return {manager().sync.FetchAgain()};
}

template <StoreOwner (*O)()>
std::vector<ActivityFacadeBase::Attempt> ActivityFacade<O>::GetActivity(std::uint64_t nodeId) {
  return manager().GetActivity(nodeId);
}
template <StoreOwner (*O)()>
ActivityFacadeBase::Attempt ActivityFacade<O>::GetActivityAttempt(std::uint64_t nodeId,
                                                                  std::int32_t attempt) {
  return manager().GetActivityAttempt(nodeId, attempt);
}
template <StoreOwner (*O)()>
ActivityFacadeBase::Attempt ActivityFacade<O>::GetLastAttemptActivity(std::uint64_t nodeId) {
  return manager().GetLastAttemptActivity(nodeId);
}
template <StoreOwner (*O)()>
ActivityFacadeBase::Attempt ActivityFacade<O>::GetSecondLastAttemptActivity(std::uint64_t nodeId) {
  return manager().GetSecondLastAttemptActivity(nodeId);
}
template <StoreOwner (*O)()>
std::int32_t ActivityFacade<O>::CountActivitiesInTree(std::uint64_t nodeId, ActivityStatus status) {
  return manager().CountActivitiesInTree(nodeId, status);
}
template <StoreOwner (*O)()>
std::int32_t ActivityFacade<O>::CountActivitiesInTree(ActivityStatus status) {
  // The node comes from AppState for both owners, so a tutor counts the tutee's attempts below the
  // node that the tutor's own app has as current.
  return CountActivitiesInTree(AppState::Current().currentNodeId, status);
}

template <StoreOwner (*O)()>
ActivityFacadeBase::Attempt ActivityFacade<O>::currentActivityAnswer() {
  return manager().run().currentActivityAnswer;
}
template <StoreOwner (*O)()>
ActivityFacadeBase::Attempt ActivityFacade<O>::previousActivityAnswer() {
  return manager().run().previousActivityAnswer;
}
template <StoreOwner (*O)()>
std::shared_ptr<PageData> ActivityFacade<O>::currentActivityPageData() {
  return manager().run().currentActivityPageData;
}
template <StoreOwner (*O)()>
std::shared_ptr<PageData> ActivityFacade<O>::currentActivityItemPageData() {
  return manager().run().currentActivityItemPageData;
}

template <StoreOwner (*O)()>
bool ActivityFacade<O>::CanStartActivity(std::uint64_t nodeId) {
  return manager().CanStartActivity(nodeId);
}
template <StoreOwner (*O)()>
bool ActivityFacade<O>::KnowsAllAttempts() {
  return manager().KnowsAllAttempts();
}
template <StoreOwner (*O)()>
ActivityFacadeBase::Attempt ActivityFacade<O>::StartActivity(std::uint64_t nodeId, bool openNext) {
  return manager().StartActivity(nodeId, openNext);
}
template <StoreOwner (*O)()>
ActivityFacadeBase::Attempt ActivityFacade<O>::ReviewActivity(std::uint64_t nodeId, bool openNext) {
  return manager().ReviewActivity(nodeId, openNext);
}
template <StoreOwner (*O)()>
void ActivityFacade<O>::AddActivityItemAnswer(std::uint64_t nodeId, ItemAnswer activityItemAnswer) {
  manager().AddActivityItemAnswer(nodeId, std::move(activityItemAnswer));
}

template <StoreOwner (*O)()>
bool ActivityFacade<O>::IsCurrentActivityItemTheFirst(std::uint64_t /*nodeId*/) {
  return manager().IsCurrentActivityItemTheFirst();
}
template <StoreOwner (*O)()>
bool ActivityFacade<O>::IsCurrentActivityItemTheLast(std::uint64_t /*nodeId*/) {
  return manager().IsCurrentActivityItemTheLast();
}
template <StoreOwner (*O)()>
bool ActivityFacade<O>::Next(std::uint64_t nodeId, bool finishIfLast) {
  return manager().Next(nodeId, finishIfLast);
}
template <StoreOwner (*O)()>
bool ActivityFacade<O>::Previous(std::uint64_t nodeId) {
  return manager().Previous(nodeId, true);
}

template <StoreOwner (*O)()>
void ActivityFacade<O>::FlunkActivity(std::uint64_t nodeId, bool openNext) {
  // Here `openNext` is passed as `sendActivity`: it decides about answers, not about a page. With
  // false, an unanswered item gets a visit but still has no answer.
  manager().FlunkActivity(nodeId, openNext, true);
}
template <StoreOwner (*O)()>
void ActivityFacade<O>::SetRedoActivity(std::uint64_t nodeId, bool openNext) {
  // The `true` has unsent data posted once the user has confirmed. NORMAL is only the starting
  // value, which Conclude replaces when the attempt is late.
  manager().SetRedoActivity(nodeId, openNext, true, ActivityFinishedStatus::NORMAL);
}
template <StoreOwner (*O)()>
void ActivityFacade<O>::ResetActivityAttempt(std::uint64_t nodeId) {
  manager().ResetActivityAttempt(nodeId);
}
template <StoreOwner (*O)()>
void ActivityFacade<O>::AbortActivityAttempt(std::uint64_t nodeId) {
  manager().AbortActivityAttempt(nodeId);
}
template <StoreOwner (*O)()>
void ActivityFacade<O>::InitializeScheduleFinishActivity() {
  manager().InitializeScheduleFinishActivity();
}

template <StoreOwner (*O)()>
bool ActivityFacade<O>::IsDirty() {
  return manager().IsDirty();
}
template <StoreOwner (*O)()>
RoutineHandle ActivityFacade<O>::PostDirtyActivityItemsDelayed() {
  return manager().sync.post.Delayed();
}
template <StoreOwner (*O)()>
RoutineHandle ActivityFacade<O>::PostDirtyActivityItemsNow() {
  return manager().sync.post.Now();
}
template <StoreOwner (*O)()>
RoutineHandle ActivityFacade<O>::WaitForPost() {
  return manager().StartRoutine(manager().sync.post.WaitUntilIdle());
}

template <StoreOwner (*O)()>
ActivityManagerInternal& ActivityFacade<O>::manager() {
  // Looked up on each call and not kept, so that a call works with the internal that is current at
  // that time.
  return Internals<O>::Current();
}
template <StoreOwner (*O)()>
std::string ActivityFacade<O>::filePath() {
  // O() is asked again each time, so the path is that of the owner it names now.
  return O().PathOf(FolderLayout::FileNamePlayerActivities);
}

// The header declares these instantiations extern and the member bodies exist only here, so
// callers link against what these lines generate. They must stay below the definitions, since a
// body defined further down would not be covered. Another owner needs a line both here and in the
// header.
template class ActivityFacade<StoreOwner::Player>;
template class ActivityFacade<StoreOwner::Tutee>;

bool ActivityManager::MirrorActivityCollection(const std::string& username,
                                               const std::shared_ptr<ActivityCollection>& fetched) {
  // The lambda works on the named member's internal, not on the one that manager() gives.
  // `serialize` is fixed to true because the aim is to update that player's file.
  return Internals<StoreOwner::Player>::With(
      StoreOwner::Member(username),
      [&](ActivityManagerInternal& member) { return member.SetActivityCollection(fetched, true); });
}

std::optional<ActivityItems> ActivityManager::GetCurrentActivityChildren() {
  return manager().run().currentActivityChildren;
}

void ActivityManager::FinishActivity(std::uint64_t nodeId, bool openNext,
                                     std::optional<float> defaultGrade) {
  // The fields not named keep their defaults: unsent data is posted, the finished status starts as
  // NORMAL and no redo is asked for.
  manager().FinishActivity(nodeId, {.openNext = openNext, .defaultgrade = defaultGrade});
}

void ActivityManagerTutee::FinishActivity(std::uint64_t nodeId, bool openNext) {
  // A tutee's finish takes no default grade, so GradeAttempt gets an empty one.
  manager().FinishActivity(nodeId, {.openNext = openNext});
}

}  // namespace VostDigital::TavioStudio
