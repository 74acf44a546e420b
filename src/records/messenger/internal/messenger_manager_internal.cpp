/*
 * Keeps one player's message threads in step with the server. A fetch merges the server's threads
 * into the stored ones, and if anything is dirty afterwards a post follows: first it creates
 * threads the server lacks, then it sends new messages, then changed statuses. Answers are worked
 * into the threads by MessengerRules, and the file is saved and listeners are told once something
 * has changed. Requests run across frames, so threads are looked up again by guid after each wait
 * and not held.
 */
#include "records/messenger/internal/messenger_manager_internal.h"

#include <utility>
#include <vector>

#include "server/runtime_server_manager.h"

namespace VostDigital::TavioStudio {
namespace {

using MessengerRules::Threads;

constexpr double kMessagePostDelaySeconds = 1;
constexpr ChangeStamps::Stamp kLacksHistory{"messengerLacksHistory"};

void ReportNetworkError(const std::string& error) {
  Log::Error("{}", error);
  Service<MessengerEvents>().OnNetworkErrorOccurred.Invoke();
}

}  // namespace

// The base takes over the parameter `owner` first, so the later initialisers have to read
// `this->owner()`. The stamp brings back what an earlier instance noted about missing history.
MessengerManagerInternal::MessengerManagerInternal(StoreOwner owner)
    : StoreInternal(std::move(owner)),
      file(this->owner().PathOf(FolderLayout::FileNamePlayerMessenger),
           [this](MessengerData& stored, const MessengerData& local) {
             // A local message replaces its stored twin, but a higher status that the twin still
             // had to post is carried over.
             MessengerRules::MergeFetched(stored.threads, local.threads, username());
           }),
      post(*this, "messages", kMessagePostDelaySeconds,
           [this] { return StartRoutine(PostDirtyMessagesCorountine()); }),
      lacksHistory_(!this->owner().GetStamp(kLacksHistory).empty()) {}

std::shared_ptr<ThreadData> MessengerManagerInternal::GetThread(const std::string& guid) const {
  return MessengerRules::FindBy(file.data().threads, &ThreadData::guid, guid);
}

bool MessengerManagerInternal::IsDirty() const {
  return std::ranges::any_of(file.data().threads, [](const auto& thread) {
    return MessengerRules::HasDirtyMessage(*thread);
  });
}

bool MessengerManagerInternal::hasUnsavedWork() const {
  // Threads the server has confirmed can be fetched again, so unsaved changes count just when
  // something is unsent.
  return file.isUnsaved() && !MessengerRules::Unsent(file.data().threads).empty();
}

void MessengerManagerInternal::DeleteConfirmed() {
  StopRoutines();
  file.Trim([this](MessengerData& data) {
    data.threads = MessengerRules::Unsent(data.threads);
    // If a kept message has the id 90, a fetch after it would skip the deleted ones before it.
    // With no threads left, the last id is 0 and the next fetch starts from the beginning anyway.
    if (!data.threads.empty()) setLacksHistory(true);
    return !data.threads.empty();
  });
}

void MessengerManagerInternal::setLacksHistory(bool lacksHistory) {
  lacksHistory_ = lacksHistory;
  // The constructor reads an empty stamp as "nothing is missing".
  if (LocalCopy::IsKept()) owner().SetStamp(kLacksHistory, lacksHistory ? "yes" : "");
}

RoutineHandle MessengerManagerInternal::Update() {
  return isGettingData() ? RoutineHandle() : StartRoutine(UpdateCoroutine());
}

Refetch MessengerManagerInternal::FetchAgain() {
  Refetch refetch;
  if (mayRefetch()) refetch.request = StartRoutine(FetchAgainCoroutine(refetch.answered));
  return refetch;
}

Routine MessengerManagerInternal::UpdateCoroutine() {
  // `fetch_` covers the fetch and not the post after it, so another Update can start while that
  // post runs. Its fetch then waits for the post to end.
  fetch_ = StartRoutine(Fetch({}));
  co_await RoutineHandle(fetch_);
  if (IsDirty()) co_await post.Start();
}

// Beside the poll's fetch, if one is under way: whichever answer comes later of the two, only the
// one asked for later is taken.
Routine MessengerManagerInternal::FetchAgainCoroutine(std::shared_ptr<bool> answered) {
  co_await Fetch(std::move(answered));
  if (IsDirty()) co_await post.Start();
}

Routine MessengerManagerInternal::Fetch(std::shared_ptr<bool> replacing) {
  // The last id must be read after the post, whose answers give messages their ids. The player may
  // have signed out during the wait, hence the check after it.
  co_await post.WaitUntilIdle();
  if (!owner().isSignedIn()) co_return;

  // An id of 0 asks for everything from the first message on.
  const std::uint32_t lastId =
      lacksHistory_ || replacing ? 0 : MessengerRules::LastMessageId(threads());
  fetchRequest_ = Own(RuntimeServerManager::GetMessengerThreads(
      AppState::Current(), owner().appId, username(), lastId,
      [this, lastId, replacing, asked = ++fetchesAsked_](std::int64_t, const std::string& error,
                                                         const std::shared_ptr<Threads>& fetched) {
        if (!fetched) return ReportNetworkError(error);
        // If the poll asks as number 4 and a refetch as number 5, and 5 is answered first, answer
        // 4 is dropped. If 5 fails, `newestTaken_` has not moved and 4 is still taken.
        if (asked > newestTaken_) {
          newestTaken_ = asked;
          TakeFetched(*fetched, lastId == 0, replacing != nullptr);
        } else {
          Log::Warning("An older answer for the messages came after a newer one, and is left.");
        }
        if (replacing) *replacing = true;
      }));
  co_await RoutineHandle(fetchRequest_);
  co_await WaitForEndOfFrame();
}

void MessengerManagerInternal::TakeFetched(const Threads& fetched, bool isFromStart,
                                           bool replaces) {
  // Confirmed messages go before the merge, so those the server no longer sends disappear. That is
  // a change even if the answer is empty.
  if (replaces) threads() = MessengerRules::Unsent(threads());
  const bool changed = MessengerRules::MergeFetched(threads(), fetched, username()) || replaces;
  // A first answer is saved and announced even without any threads, so that the file exists and
  // listeners know the fetch is over.
  const bool isFirst = isFromStart && !(LocalCopy::IsKept() && file.exists());
  if (changed || isFirst) file.Save();
  // When a local copy is kept, the mark stays until the save has worked. Otherwise the stamp would
  // promise a history that the file does not hold.
  if (isFromStart && !(LocalCopy::IsKept() && file.isUnsaved())) setLacksHistory(false);
  if (changed || isFirst) Service<MessengerEvents>().OnMessengerUpdated.Invoke();
}

template <class Merge>
auto MessengerManagerInternal::Merging(const std::string& threadGuid, Merge merge) {
  // The guid is captured, not the record, since the record may be replaced before the answer
  // comes. `merge` gets the list's own entry and may put another record there.
  return [this, threadGuid, merge](std::int64_t, const std::string& error, const auto& answer) {
    if (!answer) return ReportNetworkError(error);
    const int index = MessengerRules::IndexBy(threads(), &ThreadData::guid, threadGuid);
    if (index < 0 || !merge(threads()[index], answer)) return;
    // It is saved when the post ends. A load before that must not undo it.
    file.NoteChange();
    postHasChanged_ = true;
  };
}

Routine MessengerManagerInternal::PostDirtyMessagesCorountine() {
  if (fetchRequest_.isRunning()) co_await RoutineHandle(fetchRequest_);
  postHasChanged_ = false;

  // The guids are copied because the list can change while a request is awaited.
  std::vector<std::string> guids;
  for (const auto& thread : threads()) guids.push_back(thread->guid);
  // Each step looks again: the learner goes on writing, and another may sign in.
  const auto mayPost = [this](const std::string& guid, bool isOnServer) {
    // A thread without messages is not posted, so an empty one is not created on the server until
    // something is written in it.
    const auto thread = GetThread(guid);
    return owner().isSignedIn() && thread && (thread->id != 0) == isOnServer &&
           !thread->messages.empty();
  };

  for (const std::string& guid : guids) {
    if (!mayPost(guid, false)) continue;
    co_await CreateOnServer(guid);
    co_await WaitForEndOfFrame();
  }
  // A thread created just now has its id and passes the check. One whose creation failed still has
  // the id 0 and waits for a later post.
  for (const std::string& guid : guids) {
    for (const auto step :
         {&MessengerManagerInternal::PostNewMessages, &MessengerManagerInternal::PostStatuses}) {
      if (!mayPost(guid, true)) break;
      if (const RoutineHandle request = (this->*step)(guid)) co_await request;
    }
  }

  if (!postHasChanged_) co_return;
  file.Save();
  Service<MessengerEvents>().OnMessengerUpdated.Invoke();
}

RoutineHandle MessengerManagerInternal::CreateOnServer(const std::string& threadGuid) {
  // Clearing this copy leaves the thread's own label and messages alone.
  ThreadData bare = *GetThread(threadGuid);
  bare.label.clear();
  bare.messages.clear();
  return Own(RuntimeServerManager::PostMessengerCreateThread(
      AppState::Current(), bare, Merging(threadGuid, [](auto& thread, const auto& created) {
        // Without its guid, no one would find the thread or its messages again.
        if (created->guid.empty()) created->guid = thread->guid;
        // These are the messages at the time of the answer, including those written since the
        // request. They keep their dirty marks and are sent in the next step.
        created->messages = thread->messages;
        thread = created;
        return true;
      })));
}

RoutineHandle MessengerManagerInternal::PostNewMessages(const std::string& threadGuid) {
  MessengerRules::Messages fresh = GetThread(threadGuid)->messages;
  // New means dirty and without an id. A dirty message with an id is known to the server and has
  // just its status posted.
  std::erase_if(fresh, [](const auto& message) { return !message->dirty || message->id != 0; });
  if (fresh.empty()) return {};
  return Own(RuntimeServerManager::PostMessengerNewMessages(
      AppState::Current(), owner().appId, threadGuid, fresh,
      Merging(threadGuid, [this](const auto& thread, const auto& answer) {
        return MessengerRules::MergePosted(*thread, *answer, username());
      })));
}

RoutineHandle MessengerManagerInternal::PostStatuses(const std::string& threadGuid) {
  std::vector<MessageStatusFK> statuses;
  for (const auto& message : GetThread(threadGuid)->messages) {
    if (message->dirty && message->id != 0) statuses.push_back({message->id, message->status});
  }
  if (statuses.empty()) return {};
  return Own(RuntimeServerManager::PostMessengerStatus(
      AppState::Current(), owner().appId, username(), statuses,
      Merging(threadGuid, [statuses](const auto& thread, const auto& answer) {
        return MessengerRules::MergeStatuses(*thread, statuses, *answer);
      })));
}

}  // namespace VostDigital::TavioStudio
