/*
 * Sends the store's unsent attempts to the server and deals with failure. A delayed post first
 * uploads the waiting attachments one by one, each replaced in its answer by a tag, then posts the
 * attempts that hold none and has the store confirm them. If the post fails, a near date limit
 * brings up a retry button, a later one a timed retry. Attachments and warnings name their attempt
 * by key, since a load or a server answer can replace the records during a wait.
 */
#include "records/activities/internal/activity_sync.h"

#include <algorithm>
#include <optional>

#include "device/dialogs.h"
#include "engine/core/runtime.h"
#include "server/runtime_server_manager.h"

namespace VostDigital::TavioStudio {
namespace {

constexpr double kActivityPostDelaySeconds = 1;
// A date limit this near calls for a retry at once.
constexpr double kUrgentMinutes = 5;

bool HoldsAttachment(const ActivityStore::Attempt& attempt) {
  return std::ranges::any_of(attempt->activityItemAnswers,
                             [](const auto& answer) { return !answer->files.empty(); });
}

}  // namespace

// The member post is built before store_, so it gets the parameter. The lambda reads store_ and
// must not run until construction is over.
ActivitySync::ActivitySync(ActivityStore& store)
    : post(store, "activity items", kActivityPostDelaySeconds,
           [this] {
             if (!store_.IsDirty()) return RoutineHandle();
             return store_.StartRoutine(PostDirtyActivityItemsCoroutine());
           }),
      store_(store) {}

void ActivitySync::DeleteAll() {
  // Stopped first, or a routine waiting on a post or a timer could resume on attempts already
  // deleted.
  store_.StopRoutines();
  store_.attempts_.DeleteAll();
}

void ActivitySync::DeleteConfirmed() {
  store_.StopRoutines();
  store_.attempts_.DeleteConfirmed();
}

Refetch ActivitySync::FetchAgain() {
  Refetch refetch;
  if (!store_.mayRefetch()) return refetch;
  // In place of any retry that a deletion has stopped.
  if (store_.IsDirty()) post.Delayed();
  const StoreOwner& owner = store_.owner();
  const auto& slot = ActivityRules::SlotsOf(owner).fetched;
  refetch.request = store_.Own(RuntimeServerManager::GetActivities(
      AppState::Current(), owner.appId, owner.username, owner.tutorUsername,
      [&slot,
       install = store_.attempts_.Reinstalling(slot, refetch.answered)](const std::string& error) {
        if (const auto fetched = slot()) fetched->SettleKinds();
        install(error);
      }));
  return refetch;
}

ActivityStore::Attempt ActivitySync::Find(AttemptKey key) const {
  return store_.GetActivityAttempt(key.first, key.second);
}

Routine ActivitySync::PostDirtyActivityItemsCoroutine() {
  // Read before the uploads, so that an answer given during any wait below leads to another post.
  // ReplaceByFileTag saves without raising the count, so an upload alone does not.
  const std::uint64_t changesBefore = store_.changeCount_;
  for (const Attachment& attachment : WaitingAttachments()) {
    co_await UploadFile(attachment);
    if (!store_.owner().isSignedIn()) co_return;
  }

  // Gathered only after the uploads, so that the answers carry their tags. An attempt whose upload
  // failed still holds its file and is left out, while the others go.
  ActivityCollection body = store_.attempts_.Unsent();
  std::erase_if(body.collection, HoldsAttachment);
  if (!body.collection.empty() && !co_await Post(std::move(body))) co_return;
  if (store_.changeCount_ != changesBefore) post.Delayed();
}

auto ActivitySync::WaitingAttachments() -> std::vector<Attachment> {
  std::vector<Attachment> waiting;
  for (const auto& attempt : store_.attempts_.Unsent().collection) {
    for (const auto& answer : attempt->activityItemAnswers) {
      std::erase_if(answer->files, [](const auto& file) { return !file.hash.empty(); });
      for (const ActivityItemAnswerFileData& file : answer->files) {
        waiting.push_back({ActivityRules::Key(*attempt), answer->pageData.id, file});
      }
    }
  }
  return waiting;
}

RoutineHandle ActivitySync::UploadFile(const Attachment& attachment) {
  const auto done = [this, attachment](const std::string& /*error*/) {
    const auto stored = RuntimeServerManager::postFileUploadResponse();
    // Without a hash the file stays in its answer, which holds the whole attempt back from the
    // post.
    if (stored && !stored->hash.empty()) ReplaceByFileTag(attachment, *stored);
  };
  // A damaged cache holds back its own attempt, not the others.
  RoutineHandle upload;
  Log::Guard([&] {
    const ActivityItemAnswerFileData& file = attachment.file;
    upload = store_.Own(RuntimeServerManager::UploadFile(AppState::Current(), store_.owner().appId,
                                                         store_.username(), file.data(), file.name,
                                                         file.type, done));
  });
  return upload;
}

void ActivitySync::ReplaceByFileTag(const Attachment& attachment,
                                    const FileRecords::FileUploadResponse& stored) {
  const auto attempt = Find(attachment.attempt);
  const auto answer = attempt ? attempt->FindItemAnswer(attachment.pageId) : nullptr;
  if (!answer) return;
  // The learner may have answered anew meanwhile, without this file.
  const auto file =
      std::ranges::find(answer->files, attachment.file.cache, &ActivityItemAnswerFileData::cache);
  if (file == answer->files.end()) return;

  answer->files.erase(file);
  answer->answer += fmt::format(R"(<file type="{}">{}</file>)", stored.contentType, stored.hash);
  store_.Serialize();
}

Task<bool> ActivitySync::Post(ActivityCollection body) {
  bool succeeded = false;
  // The callback holds references to succeeded and body, so it may run only while this coroutine
  // waits on the request below.
  const auto done = [&, sent = SyncedCollection<ActivityRules>::Snapshot(body)](
                        std::int64_t status, const std::string& error) {
    const auto answer = ActivityRules::SlotsOf(store_.owner()).posted();
    succeeded = error.empty() && answer;
    if (!succeeded) {
      Log::Error("{}", error);
      return WarnOfFailedPost(body);
    }
    answer->SettleKinds();
    store_.attempts_.Confirm(sent, *answer, status);
    Log::Message("The activity collection holds {} attempts.", store_.attempts_.items().size());
  };
  co_await store_.Own(
      RuntimeServerManager::PostActivity(AppState::Current(), store_.tutorUsername(), body, done));
  co_return succeeded;
}

// Sorts the posted attempts that may warn by the minutes left to their limit; 5 or fewer, or a
// limit already past, is urgent. With 3 and 12 minutes left, the first brings up the retry dialog
// and no retry is timed. With 12 and 20 left, the smaller counts: the next post is timed for 12 -
// 5 = 7 minutes later, as that limit turns urgent. If no attempt may warn, no dialog appears.
void ActivitySync::WarnOfFailedPost(const ActivityCollection& posted) {
  if (!store_.isInUse()) return;
  std::optional<AttemptKey> urgent;
  std::optional<double> fewestMinutes;
  for (const auto& attempt : posted.collection) {
    if (!attempt->showWarning) continue;
    const DateTime limit = ExtensionUtils::ParseUtcDate(attempt->pageNode.dateLimit);
    if (const double minutes = (limit - DateTime::UtcNow()).totalMinutes();
        minutes > kUrgentMinutes) {
      fewestMinutes = std::min(minutes, fewestMinutes.value_or(minutes));
    } else {
      urgent = ActivityRules::Key(*attempt);
      // Off until the learner chooses to retry, so the same attempt does not warn again at the
      // next failed post.
      SetShowWarning(*urgent, false);
    }
  }

  Dialog dialog{AppState::GetI18n("app.offline.device"),
                AppState::GetI18n("app.error.send.activity"),
                {"OK"}};
  if (urgent) {
    // This sync is a member of the store's internal, so the Ref has to be checked before anything
    // else here is touched: the button may be pressed long after the post.
    dialog.first = {AppState::GetI18n("app.retry"), [this, store = Ref(&store_), key = *urgent] {
                      if (!store || !store->isInUse()) return;
                      SetShowWarning(key, true);
                      post.Delayed();
                    }};
    dialog.second = DialogButton{AppState::GetI18n("app.cancel")};
  } else if (fewestMinutes) {
    ScheduleNoConnectionMessage(static_cast<float>(*fewestMinutes - kUrgentMinutes));
  } else {
    return;
  }
  Service<Dialogs>().Show(std::move(dialog));
}

void ActivitySync::SetShowWarning(AttemptKey key, bool showWarning) {
  const auto attempt = Find(key);
  // An attempt that is gone or no longer dirty has nothing left to warn about.
  if (!attempt || !attempt->dirty) return;
  attempt->showWarning = showWarning;
  // The file is read again before most posts.
  store_.Serialize();
}

RoutineHandle ActivitySync::ScheduleNoConnectionMessage(float minutesToWait) {
  return store_.StartRoutine(ScheduleNoConnectionMessageCoroutine(minutesToWait));
}

Routine ActivitySync::ScheduleNoConnectionMessageCoroutine(float minutesToWait) {
  // By the wall clock, which goes on while the device sleeps.
  const DateTime target = DateTime::UtcNow() + TimeSpan::FromMinutes(minutesToWait);
  // Checked once a minute, so a wait of 7 minutes can end up to a minute late, and one of half a
  // minute still takes a full one.
  do {
    co_await WaitForSeconds(60);
  } while (DateTime::UtcNow() < target);
  post.Delayed();
}

}  // namespace VostDigital::TavioStudio
