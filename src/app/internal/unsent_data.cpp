#include "app/internal/unsent_data.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "app/app_controller.h"
#include "app/cached_login.h"
#include "app/internal/behind_overlay.h"
#include "app/internal/file_attempt.h"
#include "app/internal/news_feeds.h"
#include "app/internal/sign_in_details.h"
#include "engine/core/runtime.h"
#include "prefs/tavio_player_prefs.h"
#include "records/activities/activity_manager.h"
#include "records/messenger/messenger_manager.h"
#include "records/notifications/notification_manager.h"
#include "records/progress/progress_manager.h"
#include "records/teams/player_team_manager.h"
#include "server/log_privacy.h"
#include "server/runtime_server_manager.h"
#include "state/local_copy.h"
#include "state/node_list_files.h"

namespace VostDigital::TavioStudio::UnsentData {
namespace {

constexpr int kMaxPostAttempts = 3;
// How long the data load waits for its posts. One that takes longer goes on by itself, and its
// items stay unsent until it is answered, so a silent server costs the learner no more than this.
constexpr double kPostingSeconds = 20;
// How long the overlay waits for a refresh's answers. Those that come later are taken in all the
// same, so a network that never answers holds the learner no longer than this and the linger.
constexpr double kRefreshPatienceSeconds = 7.5;
// How long the overlay stays after that.
constexpr double kRefreshSeconds = 2;

struct PostingStore {
  std::string_view subject;
  bool (*deserialize)();
  bool (*isDirty)();
  RoutineHandle (*waitForPost)();
  // One for each of its lists.
  std::array<RoutineHandle (*)(), 2> postNow;
};
using PostingStores = std::span<const PostingStore>;

template <class Store>
constexpr PostingStore Posting(std::string_view subject, auto... postNow) {
  return {subject, Store::Deserialize, Store::IsDirty, Store::WaitForPost, {postNow...}};
}

constexpr std::array kRecordStores{
    Posting<ActivityManager>("activity", ActivityManager::PostDirtyActivityItemsNow),
    Posting<ProgressManager>("progress", ProgressManager::PostDirtyProgressNodeItemsNow,
                             ProgressManager::PostDirtyProgressObjectItemsNow),
    Posting<TavioPlayerPrefs>("player prefs", TavioPlayerPrefs::PostDirtyPlayerPrefsItemsNow),
    Posting<TavioPlayerPrefsByNode>("player prefs by node",
                                    TavioPlayerPrefsByNode::PostDirtyPlayerPrefsByNodeItemsNow)};

constexpr std::array kNewsStores{
    Posting<NotificationManager>({}, NotificationManager::PostDirtyNotificationItems),
    Posting<MessengerManager>({}, MessengerManager::PostDirtyMessagesNow)};

constexpr std::array kTuteeStores{
    Posting<ActivityManagerTutee>({}, ActivityManagerTutee::PostDirtyActivityItemsNow),
    Posting<TavioPlayerPrefsTutee>({}, TavioPlayerPrefsTutee::PostDirtyPlayerPrefsItemsNow),
    Posting<TavioPlayerPrefsTuteeByNode>(
        {}, TavioPlayerPrefsTuteeByNode::PostDirtyPlayerPrefsByNodeItemsNow)};

// Those that a refresh fetches again, each whole.
constexpr std::array kPlayerRefetches{
    ActivityManager::FetchAgain, ProgressManager::FetchAgain, TavioPlayerPrefs::FetchAgain,
    TavioPlayerPrefsByNode::FetchAgain, MessengerManager::FetchAgain};
constexpr std::array kTuteeRefetches{ActivityManagerTutee::FetchAgain,
                                     TavioPlayerPrefsTutee::FetchAgain,
                                     TavioPlayerPrefsTuteeByNode::FetchAgain};

struct LastRefresh {
  bool answered = false, awaited = false;
};

// Whether every post and every fetch of one refresh was answered, once it has ended.
using RefreshOutcome = std::shared_ptr<bool>;

bool HasTutee() { return !AppState::Current().currentTuteeUsername.empty(); }

bool IsAnyDirty(PostingStores stores) {
  return std::ranges::any_of(stores, [](const PostingStore& store) { return store.isDirty(); });
}

Routine PostStore(PostingStore store) {
  co_await store.waitForPost();
  if (!store.isDirty()) co_return;
  for (const auto post : store.postNow) {
    if (post) post();
  }
  co_await store.waitForPost();
}

Routine PostSideBySide(std::vector<PostingStore> stores) {
  std::vector<RoutineHandle> posts;
  for (const PostingStore& store : stores) {
    posts.push_back(AppState::Current().StartRoutine(PostStore(store)));
  }
  for (const RoutineHandle& post : posts) co_await post;
}

// A store without a file may still hold work: in the Live mode, or after a failed write.
Routine ReloadAndPost(std::vector<PostingStores> groups) {
  std::vector<PostingStore> stores;
  for (const PostingStores group : groups) std::ranges::copy(group, std::back_inserter(stores));
  for (const PostingStore& store : stores) store.deserialize();
  co_await PostSideBySide(std::move(stores));
}

template <class Item>
std::vector<Item> DirtyOf(std::vector<Item> items) {
  std::erase_if(items, [](const Item& item) {
    if constexpr (requires { item->dirty; }) {
      return !item->dirty;
    } else {
      return !item.dirty;
    }
  });
  return items;
}

void ReportUnsent() {
  AppState& app = AppState::Current();
  const std::string report = Json::Write(RuntimeServerManager::CollectionsExceptionData{
      "Reached max attempts of posting dirty data.",
      DirtyOf(ActivityManager::activityCollection().collection),
      DirtyOf(ProgressManager::progressNodeCollection().collection),
      DirtyOf(ProgressManager::progressObjectCollection().collection),
      DirtyOf(TavioPlayerPrefs::playerPrefsData().collection),
      DirtyOf(TavioPlayerPrefsByNode::playerPrefsByNodeData().collection)});
  Log::Error("{}", WithoutSecrets(report));
  RuntimeServerManager::PostException(app, app.appId, app.currentUsername, report, {});
}

void DeleteConfirmedOfPlayer() {
  ActivityManager::DeleteConfirmed(true);
  ProgressManager::DeleteConfirmed(true);
  TavioPlayerPrefs::DeleteConfirmed(true);
  TavioPlayerPrefsByNode::DeleteConfirmed(true);
  MessengerManager::DeleteConfirmed();
}

Refetches FetchAgain() {
  Refetches refetches;
  const auto add = [&refetches](const auto& stores) {
    for (const auto fetchAgain : stores)
      std::ranges::move(fetchAgain(), std::back_inserter(refetches));
  };
  add(kPlayerRefetches);
  if (HasTutee()) add(kTuteeRefetches);
  std::ranges::move(SignInDetails::AskAgain(), std::back_inserter(refetches));
  return refetches;
}

Routine PostInRounds() {
  for (int attempt = 0; attempt < kMaxPostAttempts && IsAnyDirty(kRecordStores); ++attempt) {
    co_await PostSideBySide({kRecordStores.begin(), kRecordStores.end()});
  }
  if (IsAnyDirty(kRecordStores)) Log::Guard(ReportUnsent);
}

// The posts that it started go on.
Routine StopAfter(RoutineHandle routine, double seconds) {
  co_await WaitForSeconds(seconds);
  routine.Stop();
}

Routine Refresh(RefreshOutcome answered) {
  co_await PostAll();
  const bool fetched = co_await AllAnswered(FetchAgain());
  *answered = fetched && !IsAnyUnsent();
}

Routine AwaitEnd(RoutineHandle routine) { co_await routine; }

// The refresh goes on after the wait, and what it is answered then is taken in; the outcome is what
// was known when the wait ended.
Routine RefreshAndLinger() {
  AppState& app = AppState::Current();
  const auto answered = std::make_shared<bool>(false);
  const RoutineHandle refresh = app.StartRoutine(Refresh(answered));
  const RoutineHandle waiting = app.StartRoutine(AwaitEnd(refresh));
  const RoutineHandle patience = app.StartRoutine(StopAfter(waiting, kRefreshPatienceSeconds));
  co_await waiting;
  patience.Stop();
  Service<LastRefresh>() = {.answered = *answered, .awaited = refresh.isRunning()};
  co_await WaitForSeconds(kRefreshSeconds);
}

}  // namespace

Routine PostAll() {
  return ReloadAndPost({kRecordStores, kNewsStores, HasTutee() ? kTuteeStores : PostingStores()});
}

bool IsAnyUnsent() {
  return IsAnyDirty(kRecordStores) || IsAnyDirty(kNewsStores) ||
         (HasTutee() && IsAnyDirty(kTuteeStores));
}

Routine PostTutee() { return ReloadAndPost({kTuteeStores}); }

Routine PostInsistently() {
  for (const PostingStore& store : kRecordStores) {
    if (!store.deserialize())
      Log::Warning("Could not deserialize {} data from disk.", store.subject);
  }
  AppState& app = AppState::Current();
  const RoutineHandle rounds = app.StartRoutine(PostInRounds());
  const RoutineHandle patience = app.StartRoutine(StopAfter(rounds, kPostingSeconds));
  co_await rounds;
  patience.Stop();
}

Routine PostAndDelete() {
  NewsFeeds::Stop();
  SignInDetails::Stop();
  co_await PostAll();
  DeleteConfirmedOfPlayer();
  TryFiles(NodesNotAllowedFile::DeleteAll);
  TryFiles([] { LocalCopy::Delete(AppController::Current().keptTuteesFilePath()); });
  PlayerTeamManager::DeleteAll(false);
  // At a change of user no data load has named the former one yet.
  ChangeStamps::activeUsername() = AppState::Current().currentUsername;
  ChangeStamps::ClearAll();
  CachedLogin::Invalidate();
}

Routine PostAndRefresh() {
  Service<LastRefresh>() = {};
  const auto answered = std::make_shared<bool>(false);
  co_await Refresh(answered);
  Service<LastRefresh>().answered = *answered;
}

bool WasLastRefreshAnswered() { return Service<LastRefresh>().answered; }

bool IsLastRefreshAwaited() { return Service<LastRefresh>().awaited; }

void DeleteConfirmedOfTutee() {
  ActivityManagerTutee::DeleteConfirmed(true);
  TavioPlayerPrefsTutee::DeleteConfirmed(true);
  TavioPlayerPrefsTuteeByNode::DeleteConfirmed(true);
}

Routine RefreshBehindOverlay() { return BehindLoadingOverlay(RefreshAndLinger()); }

Routine Logout() {
  co_await BehindLoadingOverlay(PostAndDelete());
  AppController::Current().ProceedAfterAppLoader();
}

}  // namespace VostDigital::TavioStudio::UnsentData
