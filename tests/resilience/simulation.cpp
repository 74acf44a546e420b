/*
 * Lives through some days of several users on one server at random, and checks that nothing a user
 * did is lost there. Run mixes Act, which does something in the app and enters it in `model_`,
 * with Disturb, which may restart, cut the network, slow an answer or change the user. Flush then
 * lifts the faults and posts for each user, and Compare holds the server's records against the
 * model. `user_`, `online_` and `stalled_` follow the state of the app and the server, so a method
 * that changes that state has to keep them in step.
 */
#include "resilience/simulation.h"

#include <nlohmann/json.hpp>

#include "engine/scene/scene_library.h"
#include "prefs/tavio_player_prefs.h"
#include "records/activities/activity_manager.h"
#include "records/messenger/messenger_manager.h"
#include "records/progress/progress_manager.h"
#include "resilience/json_records.h"

namespace VostDigital::TavioStudio {
namespace {

using Document = nlohmann::json;

const std::vector<std::string> kLearners = {"ana", "bruno"};
const std::vector<std::string> kMembers = {"carla", "davi"};
constexpr const char* kTutor = "tina";
constexpr const char* kTutorNote = "tutor-note";
constexpr int kDays = 3, kActionsADay = 12;
// What the server may be slow to answer.
const std::vector<std::string> kSlow = {
    "POST /tavio/player/v2/prefs", "POST /tavio/player/progress", "POST /tavio/player/activity",
    "POST /tavio/messenger", "GET "};

std::vector<std::string> Everyone() {
  std::vector<std::string> users = kLearners;
  users.insert(users.end(), kMembers.begin(), kMembers.end());
  users.emplace_back(kTutor);
  return users;
}

}  // namespace

Simulation::Simulation(std::uint32_t seed) : random_(seed) {
  Course::Publish(server, kLanguage);
  for (const std::string& learner : kLearners) {
    server.AddPlayer(learner, fmt::format(R"({{"tutor":"{}"}})", kTutor));
  }
  for (const std::string& user : Everyone()) server.AddPlayer(user);
  Service<SceneLibrary>().AddFile("welcome.yaml", "- name: Welcome");
  user_ = kUser;
  LoadData();
}

Simulation::~Simulation() { TakeErrors(); }

// A routine may hang on an answer that the server holds back, so after the first limit the stall
// is released and the wait goes on. One that still runs is told in `story`, not in what Run
// returns.
void Simulation::Wait(const RoutineHandle& routine) {
  const auto ended = [&] { return !routine.isRunning(); };
  if (AdvanceUntil(ended, 30)) return;
  server.Release();
  stalled_ = false;
  if (!AdvanceUntil(ended, 120)) story.emplace_back("A routine never ended.");
}

void Simulation::LoadData() {
  Service<SceneLibrary>().AddFile("welcome.yaml", "- name: Welcome");
  SignIn(user_);
  Wait(app().InitApp());
  Wait(app().InitDataLoader());
}

void Simulation::SwitchTo(const std::string& user, bool signOut) {
  story.push_back(fmt::format("{} {}, {} signs in", user_, signOut ? "signs out" : "leaves", user));
  Wait(signOut ? app().CallPlayerLogout() : app().PostAndDeleteAllDirtyData());
  // Only the last user can sign in offline, and leaving has made that record invalid.
  if (!online_) {
    story.emplace_back("The network comes back for the sign-in");
    SetOnline(true);
  }
  user_ = user;
  LoadData();
}

void Simulation::SetOnline(bool online) {
  online_ = online;
  server.setOnline(online);
}

void Simulation::SelectTutee(const std::string& tutee) { Wait(app().InitTuteeDataLoader(tutee)); }

void Simulation::Act() {
  ServerModel::Learner& learner = model_.learners[user_];
  // Four actions are open to all, drawn as 0 to 3. The fifth, which lands in the default case, is
  // for the tutor.
  switch (Roll(user_ == kTutor ? 5 : 4)) {
    case 0: {
      const std::uint64_t node = std::array{kHome, kSea, kSky}[Roll(3)];
      story.push_back(fmt::format("{} visits {}", user_, node));
      ProgressManager::AddProgressNodeItem(node);
      learner.visits.insert(node);
      break;
    }
    case 1:
      SetPreference(Roll(2) == 0 ? "colour" : "size");
      break;
    case 2: {
      story.push_back(fmt::format("{} does the quiz", user_));
      // A quiz that does not start leaves the model as it is; counting it would have Compare ask
      // for a finished quiz that was not made.
      if (!ActivityManager::StartActivity(kQuiz, false)) {
        story.emplace_back("  which does not start");
        break;
      }
      auto answer = std::make_shared<ActivityItemAnswer>();
      answer->setKind(ItemAnswerKind::Quiz);
      answer->pageData.id = kQuizItem + 1000;
      // The counter is shared by answers, messages, notes and preference values, so no number
      // comes twice and Compare can tell an old value from the last.
      answer->answer = fmt::format("answer {}", ++counter_);
      answer->grade = 1;
      ActivityManager::AddActivityItemAnswer(kQuiz, answer);
      ActivityManager::FinishActivity(kQuiz, false);
      ++learner.finishedQuizzes;
      break;
    }
    case 3: {
      const std::string guid = user_ + "-talk";
      const std::string body = fmt::format("message {} from {}", ++counter_, user_);
      story.push_back(fmt::format("{} sends \"{}\"", user_, body));
      if (!MessengerManager::GetThread(guid)) MessengerManager::CreateThread(guid, "Talk");
      MessengerManager::CreateMessage(guid, body);
      learner.messages.insert(body);
      break;
    }
    default: {
      const std::string& tutee = kLearners[Roll(static_cast<int>(kLearners.size()))];
      const std::string value = fmt::format("note {}", ++counter_);
      story.push_back(fmt::format("{} selects {} and notes {}", user_, tutee, value));
      SelectTutee(tutee);
      if (app().currentTuteeUsername != tutee) {
        story.emplace_back("  which does not select");
        break;
      }
      TavioPlayerPrefsTutee::SetString(kTutorNote, value);
      // The note is expected among the learner's preferences, not the tutor's. Its key differs
      // from colour and size, so the learner's own changes do not overwrite it in the model.
      model_.learners[tutee].preferences[kTutorNote] = value;
      break;
    }
  }
  Step();
}

void Simulation::Disturb() {
  switch (Roll(8)) {
    case 0:
      story.emplace_back("The player restarts");
      if (stalled_) server.Release();
      stalled_ = false;
      Restart();
      LoadData();
      break;
    case 1:
      story.emplace_back("The network goes");
      SetOnline(false);
      break;
    case 2:
      story.emplace_back("The network comes back");
      SetOnline(true);
      break;
    case 3:
      // One stall at a time, because a single flag stands for it and Release clears that flag's
      // stall.
      if (stalled_) break;
      // Its answer is slow. A request held before the server acts could be acted on after its
      // client has given up, and then overwrite what was posted since: a matter of the server's.
      story.emplace_back("The server becomes slow");
      server.Stall({.piece = kSlow[Roll(static_cast<int>(kSlow.size()))], .times = 1},
                   Dev::When::AfterActing);
      stalled_ = true;
      break;
    case 4:
      // ChangeDuringPost releases and clears faults itself, which would end an earlier stall while
      // `stalled_` still said otherwise.
      if (!stalled_ && online_) ChangeDuringPost();
      break;
    case 5:
    case 6: {
      const auto& users = Everyone();
      // The draw may give the present user, who then leaves and signs in again. Those in kMembers
      // leave by PostAndDeleteAllDirtyData, the others by a sign-out.
      SwitchTo(users[Roll(static_cast<int>(users.size()))],
               std::ranges::find(kMembers, user_) == kMembers.end());
      break;
    }
    default: {
      const int seconds = 1 + Roll(300);
      story.push_back(fmt::format("{} s pass", seconds));
      Advance(seconds);
      break;
    }
  }
}

void Simulation::SetPreference(const std::string& key) {
  const std::string value = fmt::format("v{}", ++counter_);
  story.push_back(fmt::format("{} sets {} to {}", user_, key, value));
  TavioPlayerPrefs::SetString(key, value);
  model_.learners[user_].preferences[key] = value;
}

// Changes a preference while its own post is under way. Say the key gets v7, the server stores it
// and holds the answer, and the key then gets v8. If the answer marked the key as sent, v8 would
// stay behind, and Compare would find v7 on the server.
void Simulation::ChangeDuringPost() {
  const std::string key = Roll(2) == 0 ? "colour" : "size";
  SetPreference(key);
  story.emplace_back("The server takes the preferences and holds its answer");
  server.Stall({.piece = "POST /tavio/player/v2/prefs", .times = 1}, Dev::When::AfterActing);
  const RoutineHandle post = TavioPlayerPrefs::PostDirtyPlayerPrefsItemsNow();
  if (!post) {
    story.emplace_back("  but another post is under way");
    // The stall was meant for the post that did not start; left in place, it could catch a later
    // one.
    server.ClearFaults();
    return;
  }
  // The first value must be with the server before the second is set; otherwise the post could
  // already carry the second.
  LetRequestsArrive();
  SetPreference(key);
  story.emplace_back("The answer comes");
  server.Release();
  Wait(post);
}

std::vector<std::string> Simulation::Run() {
  for (int day = 0; day < kDays; ++day) {
    story.push_back(fmt::format("Day {}", day + 1));
    for (int action = 0; action < kActionsADay; ++action) {
      if (Roll(2) == 0) Disturb();
      Act();
    }
    // The night.
    clock().utcNow = clock().utcNow + TimeSpan::FromHours(10);
    Step();
  }
  Flush();
  return Compare();
}

void Simulation::Flush() {
  story.emplace_back("The network is sound again, and everyone signs in");
  server.ClearFaults();
  stalled_ = false;
  SetOnline(true);
  // Each user comes back once more with the network sound, so that work left unsent from an
  // offline time gets its chance to be posted before Compare.
  for (const std::string& user : Everyone()) {
    SwitchTo(user, false);
    Wait(app().PostAllDirtyData());
    if (user != kTutor) continue;
    // Notes are posted with their tutee selected, so the tutor goes through the learners one by
    // one.
    for (const std::string& tutee : kLearners) {
      SelectTutee(tutee);
      Wait(app().PostAllDirtyData());
    }
    SelectTutee("");
  }
  Advance(5);
}

std::vector<std::string> Simulation::Compare() const {
  std::vector<std::string> wrong;
  std::map<std::string, std::set<std::string>> sent;
  const Document messenger = Document::parse(server.Get("messenger.json"), nullptr, false);
  for (const auto& thread : Items(messenger, "threads")) {
    for (const auto& message : Items(thread, "messages")) {
      sent[message.value(Document::json_pointer("/sender/appPlayer"), "")].insert(
          message.value("body", ""));
    }
  }
  for (const auto& [user, expected] : model_.learners) {
    CompareRecords(user, expected, wrong);
    for (const std::string& body : expected.messages) {
      if (!sent[user].contains(body)) wrong.push_back(fmt::format("\"{}\" was not sent", body));
    }
  }
  return wrong;
}

void Simulation::CompareRecords(const std::string& user, const ServerModel::Learner& expected,
                                std::vector<std::string>& wrong) const {
  const auto document = [&](const char* name) {
    const std::string text = server.Get(fmt::format("players/{}/{}", user, name));
    return Document::parse(text.empty() ? "{}" : text, nullptr, false);
  };
  // Kept in variables because Items gives a reference into its argument; a loop over a temporary
  // document could read it after its end.
  const Document preferencesDocument = document("preferences.json"),
                 visitsDocument = document("progressOnNodes.json"),
                 activitiesDocument = document("activities.json");
  std::map<std::string, std::string> preferences;
  for (const auto& item : Items(preferencesDocument))
    preferences[item.value("key", "")] = item.value("value", "");
  for (const auto& [key, value] : expected.preferences) {
    if (preferences[key] != value)
      wrong.push_back(fmt::format("{}'s {} is \"{}\" on the server, not \"{}\"", user, key,
                                  preferences[key], value));
  }
  std::set<std::uint64_t> visits;
  for (const auto& item : Items(visitsDocument)) visits.insert(item.value("pageNodeId", 0ULL));
  for (const std::uint64_t node : expected.visits) {
    if (!visits.contains(node))
      wrong.push_back(fmt::format("{}'s visit of {} is lost", user, node));
  }
  int finished = 0;
  for (const auto& attempt : Items(activitiesDocument)) {
    finished += attempt.value("username", "") == user &&
                attempt.value("status", 0) == static_cast<int>(ActivityStatus::FINISHED);
  }
  // The count must match exactly, unlike visits and messages, where extra ones pass. If two
  // attempts took the same number and one replaced the other, the server would hold 2 where the
  // model has 3.
  if (finished != expected.finishedQuizzes)
    wrong.push_back(fmt::format("the server holds {} finished quizzes of {}, not {}", finished,
                                user, expected.finishedQuizzes));
}

}  // namespace VostDigital::TavioStudio
