#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "foundation/model/messenger.h"
#include "foundation/model/teams.h"
#include "server/account_records.h"

namespace VostDigital::TavioStudio::Sample {

// A list of the learner's records, made of copies of `row`: an inactive object whose `Title` and
// `Subtitle` take each record's texts, and whose button, if it has one, acts on the record.
class RecordList : public Component {
  REFLECTED(RecordList, Component)

 public:
  Ref<SceneObject> row;
  // After each showing: whether the list has rows.
  Event<> OnRows, OnEmpty;

  std::size_t rowCount() const { return rows_.size(); }

 protected:
  void Clear();
  void Add(const std::string& title, const std::string& body, std::function<void()> action = {});
  void Shown() const { (rows_.empty() ? OnEmpty : OnRows).Invoke(); }

 private:
  std::vector<Ref<SceneObject>> rows_;
};

// The notifications of the shown language, the unread marked. A row marks its one as read.
class NotificationList : public RecordList {
  REFLECTED(NotificationList, RecordList)

 public:
  void Fetch();
  void Show();

 protected:
  void Start() override;
  void OnDestroy() override;
};

// Every message of the learner's conversations, those of the shown language first, the newest
// last, the learner's own that wait to be posted marked so. A conversation labelled with another of
// the app's languages is left out while only the one who opened it has written in it, and comes
// after the others once somebody has answered. A new message goes to the conversation whose row the
// learner pressed last, else to the first one listed, and one is made with the tutor when none is.
class MessageList : public RecordList {
  REFLECTED(MessageList, RecordList)

 public:
  std::string threadName;
  // OnUnreached when a fetch or a post of the messages has failed; OnReached when a fetch begins,
  // and when an answer of the server has changed them.
  Event<> OnUnreached, OnReached;
  // After each showing: the label of the field, which names the conversation written to.
  Event<std::string> OnWritingTo;

  void Fetch();
  void Show();
  void Send(const std::string& body);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // The conversations shown, in their order.
  static std::vector<std::shared_ptr<ThreadData>> ShownThreads();
  // The one that a message goes to; null when there is none yet.
  std::shared_ptr<ThreadData> WritingTo() const;

  std::string chosen_;
};

// The events of the learner's teams, in the order of their dates. A row opens what its event names.
class TeamEventRows : public RecordList {
  REFLECTED(TeamEventRows, RecordList)

 public:
  // Before a row opens its event, with that event: an activity that it names ends with it at the
  // latest.
  Event<std::shared_ptr<TeamEventData>> OnOpen;

  void Fetch();
  void Show();

 protected:
  void Start() override { Show(); }
};

// A tutor's tutees, as the server lists them, after a row for her own work, the one whose work is
// shown ticked. A row makes that one shown (see whose_work.h). OnRows and OnEmpty tell whether
// there are tutees. Without the server, the list that it last gave is shown, and OnUnreached
// raised; OnUnknown when there is none, and then the chosen learner alone is listed. OnReached
// once the server has answered.
class TuteeList : public RecordList {
  REFLECTED(TuteeList, RecordList)

 public:
  Event<> OnReached, OnUnreached, OnUnknown;

  void Fetch();

 protected:
  void Start() override { Fetch(); }

 private:
  // Null when the server could not be asked.
  void Show(const std::vector<AccountRecords::TuteeData>* fetched);
};

// The activities of the ticked tutee whose last attempt waits for the tutor. A row continues that
// attempt, with the items that only a tutor answers.
class PendingAttemptList : public RecordList {
  REFLECTED(PendingAttemptList, RecordList)

 public:
  // In place of OnRows and OnEmpty, when the work shown is the tutor's own.
  Event<> OnNoneChosen;
  // In place of OnEmpty while the server cannot be reached: more may wait there.
  Event<> OnNoneKnown;

  void Show();

 protected:
  void Start() override { Show(); }
};

}  // namespace VostDigital::TavioStudio::Sample
