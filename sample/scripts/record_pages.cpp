/*
 * Fills lists of records by copying a template row for each record. Every Show starts with Clear,
 * calls Add for each record and ends with an event that tells whether there are rows, so a list is
 * rebuilt whole and not patched. The records stay with the managers: a Fetch asks the server, and
 * the list is drawn again when the answer comes, through a listener, a routine or a callback. An
 * answer can come after the list has gone, so listeners are removed in OnDestroy and the other
 * ways hold a Ref that they test first.
 */
#include "sample/scripts/record_pages.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "app/app_controller.h"
#include "engine/controls/button.h"
#include "engine/graphics/text.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_object.h"
#include "foundation/text/strings.h"
#include "records/activities/activity_manager.h"
#include "records/messenger/messenger_manager.h"
#include "records/notifications/notification_manager.h"
#include "records/teams/player_team_manager.h"
#include "sample/scripts/whose_work.h"
#include "server/runtime_server_manager.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio::Sample {
namespace {

void SetText(SceneObject& row, const std::string& name, const std::string& words) {
  // Goes on after a match, so that each object of that name in the row gets the words; one without
  // a Text is passed over.
  for (SceneObject* object : row.Subtree()) {
    if (object->name() != name) continue;
    if (auto* text = object->GetComponent<Text>()) text->setText(words);
  }
}

// An ISO date, in local time and as the learner's language writes it.
std::string ShortDate(const std::string& date) {
  const std::optional<DateTime> reading = DateTime::Parse(date);
  // A date that cannot be parsed is shown as it came.
  return reading ? AppState::Current().currentCulture.FormatDateAndTime(*reading) : date;
}

bool IsLanguage(const std::string& label) {
  const AppState& app = AppState::Current();
  // Before the app data is there, no label counts as a language, and so no conversation is held
  // back for its label.
  const auto& languages = app.appData ? app.appData->langs : std::vector<LanguageData>{};
  return std::ranges::any_of(languages,
                             [&](const LanguageData& language) { return language.code == label; });
}

// A conversation that the server labels with another of the app's languages, such as a greeting of
// the tutor's that exists in each, is shown once somebody but the one who opened it has written in
// it: an exchange is followed in any language.
bool IsAnExchange(const ThreadData& thread) {
  const std::string opener = thread.creator.parsed().first;
  // Two messages by the opener alone do not make an exchange; one by another sender does. Without
  // messages the answer is false.
  return std::ranges::any_of(thread.messages, [&](const std::shared_ptr<MessageData>& message) {
    return message->sender.parsed().first != opener;
  });
}

bool IsOfTheShownLanguage(const ThreadData& thread) {
  // A label that is not a language code belongs to every language.
  return !IsLanguage(thread.label) || thread.label == AppState::Current().currentLanguageCode;
}

// Makes `username` the learner whose work is shown, or nobody, and then lists the tutees again.
std::function<void()> PickTutee(Ref<TuteeList> list, std::string username, std::string name) {
  // The strings are moved into the closure, since it runs at a later press, when the tutee records
  // it was made from may be gone.
  return [list, username = std::move(username), name = std::move(name)] {
    WhoseWork::Choose(username, name, [list] {
      if (list) list->Fetch();
    });
  };
}

std::string Ticked(bool chosen, const std::string& title) { return (chosen ? "✓ " : "") + title; }

}  // namespace

REFLECT(RecordList) {
  REFLECT_FIELD(row);
  REFLECT_FIELD(OnRows);
  REFLECT_FIELD(OnEmpty);
}

void RecordList::Clear() {
  for (const Ref<SceneObject>& shown : rows_) {
    // It goes at the end of the frame, and is hidden until then.
    if (!shown) continue;
    shown->SetActive(false);
    shown->Destroy();
  }
  // Emptied at once, so that rowCount and Shown count the new rows alone.
  rows_.clear();
}

void RecordList::Add(const std::string& title, const std::string& body,
                     std::function<void()> action) {
  SceneObject& copy = row->Instantiate(row->parent());
  SetText(copy, "Title", title);
  SetText(copy, "Subtitle", body);
  // The copy is still inactive like its template, so the search has to include inactive objects. A
  // row without an action keeps its button as it is.
  if (auto* button = copy.GetComponentInChildren<Button>(Inactive::Include); button && action) {
    button->onClick.AddListener(this, std::move(action));
  }
  // Shown last, when its texts and its action are in place.
  copy.SetActive(true);
  rows_.emplace_back(&copy);
}

REFLECT(NotificationList) {
  REFLECT_OPERATION(Fetch);
  REFLECT_OPERATION(Show);
}

void NotificationList::Start() {
  NotificationManager::OnNotificationsUpdate().AddListener(this, [this] { Show(); });
  Show();
}

void NotificationList::OnDestroy() {
  // The event outlives this list, and its listener holds a bare `this`, so it must be removed
  // before the list goes.
  NotificationManager::OnNotificationsUpdate().RemoveListenersOf(this);
}

// Draws nothing itself: the listener added in Start does so once the notifications are updated.
void NotificationList::Fetch() { NotificationManager::UpdateNotifications(*this, false); }

void NotificationList::Show() {
  Clear();
  const auto all = NotificationManager::notificationCollection();
  // Without an entry for the shown language the list stays empty, and OnEmpty follows.
  const auto shown = all.find(AppState::Current().currentLanguageCode);
  if (shown != all.end()) {
    for (const NotificationContent& notice : shown->second.content) {
      const bool unread = notice.status != NotificationStatus::READ && !notice.silent;
      // The id is copied into the action, because `all` is a local copy that is gone by the time
      // the row is pressed.
      Add((unread ? "● " : "") + notice.title, notice.body, [id = notice.id] {
        NotificationManager::SetNotificationStatus(id, NotificationStatus::READ);
      });
    }
  }
  Shown();
}

REFLECT(MessageList) {
  REFLECT_FIELD(threadName);
  REFLECT_FIELD(OnUnreached);
  REFLECT_FIELD(OnReached);
  REFLECT_FIELD(OnWritingTo);
  REFLECT_OPERATION(Fetch);
  REFLECT_OPERATION(Show);
  REFLECT_OPERATION(Send);
}

void MessageList::Start() {
  MessengerManager::OnMessengerUpdated().AddListener(this, [this] {
    OnReached.Invoke();
    Show();
  });
  MessengerManager::OnNetworkErrorOccurred().AddListener(this, [this] { OnUnreached.Invoke(); });
  Show();
}

void MessageList::OnDestroy() {
  MessengerManager::OnMessengerUpdated().RemoveListenersOf(this);
  MessengerManager::OnNetworkErrorOccurred().RemoveListenersOf(this);
}

void MessageList::Fetch() {
  // Takes back an earlier OnUnreached while the new attempt runs; if that fails too, the listener
  // from Start raises it again.
  OnReached.Invoke();
  MessengerManager::UpdateMessenger(*this);
}

std::vector<std::shared_ptr<ThreadData>> MessageList::ShownThreads() {
  std::vector<std::shared_ptr<ThreadData>> shown;
  const auto& all = MessengerManager::threadCollection().threads;
  // Two passes with opposite tests, so no conversation is listed twice and each group keeps the
  // collection's order. With English shown, a French one with an answer, an English one and one
  // without a language label come out as English, unlabelled, French.
  std::ranges::copy_if(all, std::back_inserter(shown),
                       [](const auto& thread) { return IsOfTheShownLanguage(*thread); });
  std::ranges::copy_if(all, std::back_inserter(shown), [](const auto& thread) {
    return !IsOfTheShownLanguage(*thread) && IsAnExchange(*thread);
  });
  return shown;
}

std::shared_ptr<ThreadData> MessageList::WritingTo() const {
  const auto shown = ShownThreads();
  // The choice is looked up afresh each time, since the chosen conversation may have left the
  // list, as after a change of language. The first one then takes its place.
  const auto chosen =
      std::ranges::find_if(shown, [&](const auto& thread) { return thread->guid == chosen_; });
  if (chosen != shown.end()) return *chosen;
  return shown.empty() ? nullptr : shown.front();
}

void MessageList::Show() {
  Clear();
  for (const auto& thread : ShownThreads()) {
    const auto choose = [this, guid = thread->guid] {
      // Show clears the very row whose button is running this. That works because Destroy takes
      // effect at the end of the frame.
      chosen_ = guid;
      Show();
    };
    for (const auto& message : thread->messages) {
      const auto [who, name] = message->sender.parsed();
      // A message without a sender's name counts as the player's own.
      const bool own = who.empty() || who == AppState::Current().currentUsername;
      const bool waits = own && message->dirty;
      Add((own ? AppState::GetI18n("sample.messenger.you") : name) + " · " + thread->name,
          waits ? message->body + "\n" + AppState::GetI18n("sample.messenger.waiting")
                : message->body,
          choose);
    }
  }
  const auto writingTo = WritingTo();
  // The pattern is a translated text known only at run time, hence fmt::runtime. With no
  // conversation yet it takes `threadName`, the name that Send gives to a new one.
  OnWritingTo.Invoke(fmt::format(fmt::runtime(AppState::GetI18n("sample.messenger.write")),
                                 writingTo ? writingTo->name : threadName));
  Shown();
}

void MessageList::Send(const std::string& body) {
  // A text of nothing but spaces, tabs and line breaks is not sent, and makes no conversation
  // either.
  if (body.find_first_not_of(" \n\t") == std::string::npos) return;
  std::shared_ptr<ThreadData> thread = WritingTo();
  if (!thread) {
    const auto& login = AppState::Current().currentLoginData;
    const std::string tutor = login ? login->playerInfoResponseObject.tutor : std::string();
    // The conversation has to exist first, as the message is filed under its guid. Without a login
    // or a tutor it is made with no recipients.
    thread = MessengerManager::CreateThread(
        "", threadName, tutor.empty() ? std::vector<std::string>{} : std::vector{tutor});
  }
  MessengerManager::CreateMessage(thread->guid, body);
  // The rows are drawn again before the post is asked for, so the redraw does not wait for the
  // server.
  Show();
  MessengerManager::PostDirtyMessagesDelayed();
}

REFLECT(TeamEventRows) {
  REFLECT_FIELD(OnOpen);
  REFLECT_OPERATION(Fetch);
  REFLECT_OPERATION(Show);
}

void TeamEventRows::Fetch() {
  // The Ref is a parameter and not a capture: parameters are copied into the coroutine's frame,
  // while captures would die with the lambda at the first wait.
  StartRoutine([](Ref<TeamEventRows> self) -> Routine {
    co_await PlayerTeamManager::UpdateTeams();
    if (self) self->Show();
  }(Ref(this)));
}

void TeamEventRows::Show() {
  Clear();
  for (const TeamData& team : PlayerTeamManager::GetPlayerTeams()) {
    for (const auto& event : teamEvents(team)) {
      Add(event->label, ShortDate(event->dateBegin) + " · " + team.name + "\n" + event->description,
          [this, event] {
            OnOpen.Invoke(event);
            OpenEvent(*event);
          });
    }
  }
  Shown();
}

REFLECT(TuteeList) {
  REFLECT_FIELD(OnReached);
  REFLECT_FIELD(OnUnreached);
  REFLECT_FIELD(OnUnknown);
  REFLECT_OPERATION(Fetch);
}

void TuteeList::Fetch() {
  AppController::Current().CallTutorGetTutees([self = Ref(this)](const auto* tutees) {
    if (self) self->Show(tutees);
  });
}

void TuteeList::Show(const std::vector<AccountRecords::TuteeData>* fetched) {
  // `tutees` may point into `kept`, which therefore has to live to the end of the method. An empty
  // list from the server is still an answer; null alone turns to the kept one.
  const auto kept = fetched ? std::nullopt : AppController::Current().KeptTutees();
  const auto* tutees = fetched ? fetched : kept ? &*kept : nullptr;
  Clear();
  // The way back to the player's own work is there even when the tutees cannot be listed.
  const std::string chosen = ToLowerInvariant(WhoseWork::ChosenLearner());
  Add(Ticked(chosen.empty(), AppState::GetI18n("sample.tutees.own")),
      AppState::GetI18n("sample.tutees.own.work"), PickTutee(this, "", ""));
  // Counts the tutees apart from the row for the player's own work, with which the list is never
  // empty, so Shown would not tell.
  bool any = false;
  for (const auto& tutee : tutees ? *tutees : std::vector<AccountRecords::TuteeData>{}) {
    if (tutee.archived) continue;
    const std::string& name = tutee.name.empty() ? tutee.username : tutee.name;
    // Both usernames are in lower case here, so "Anna" chosen ticks "anna" listed.
    Add(Ticked(ToLowerInvariant(tutee.username) == chosen, name), tutee.username,
        PickTutee(this, tutee.username, name));
    any = true;
  }
  // Whose work home shows is known without the server.
  if (!tutees && !chosen.empty()) {
    Add(Ticked(true, WhoseWork::ChosenLearnerName()), WhoseWork::ChosenLearner(),
        PickTutee(this, WhoseWork::ChosenLearner(), WhoseWork::ChosenLearnerName()));
    // The chosen learner counts as a row, so OnRows is raised together with OnUnknown.
    any = true;
  }
  (any ? OnRows : OnEmpty).Invoke();
  (fetched ? OnReached : kept ? OnUnreached : OnUnknown).Invoke();
}

REFLECT(PendingAttemptList) {
  REFLECT_FIELD(OnNoneChosen);
  REFLECT_FIELD(OnNoneKnown);
  REFLECT_OPERATION(Show);
}

void PendingAttemptList::Show() {
  Clear();
  // Tested after Clear, so that the rows of a learner shown before do not stay when the tutor
  // returns to her own work.
  if (!WhoseWork::IsLearners()) {
    OnNoneChosen.Invoke();
    return;
  }
  const std::string tutee = WhoseWork::ChosenLearnerName();
  for (const auto& attempt : ActivityManagerTutee::activityCollection().collection) {
    if (attempt->status != ActivityStatus::PENDING) continue;
    const std::uint64_t nodeId = attempt->pageNode.id;
    // A waiting attempt that a later one has followed is passed over, so an activity gets one row
    // at most.
    if (ActivityManagerTutee::GetLastAttemptActivity(nodeId) != attempt ||
        !ActivityManagerTutee::CanStartActivity(nodeId)) {
      continue;
    }
    // The attempt keeps the name of the language that it was made in.
    const auto page = AppState::Current().FindPageByNode(nodeId);
    Add(page && page->pageNode ? page->pageNode->name : attempt->pageNode.name,
        tutee + " · " + ShortDate(attempt->localDate),
        [nodeId] { ActivityManagerTutee::StartActivity(nodeId, true); });
  }
  // Rows that were found are shown even when the last request failed; an empty list is called
  // empty only if that request reached the server.
  if (rowCount() == 0 && !RuntimeServerManager::lastRequestReachedServer()) {
    OnNoneKnown.Invoke();
  } else {
    Shown();
  }
}

}  // namespace VostDigital::TavioStudio::Sample
