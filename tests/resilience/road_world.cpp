/*
 * Plays one learner's path through the app, notes what the app commits to disk on the way, and
 * then compares that with the server. Walk drives the screens step by step, while the hook set by
 * TrackSavedWork looks at finished file operations and lets NoteSaved gather their content in
 * `saved`. Recover restarts and posts the rest, and BrokenPromises then holds `saved` against the
 * server's records and checks the data folder. Faults are armed before TrackSavedWork, which wraps
 * the condition that it finds.
 */
#include "resilience/road_world.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/graphics/texture.h"
#include "engine/scene/scene_library.h"
#include "prefs/tavio_player_prefs.h"
#include "records/activities/activity_manager.h"
#include "records/messenger/messenger_manager.h"
#include "resilience/json_records.h"

namespace VostDigital::TavioStudio {
namespace {

using Document = nlohmann::json;

// Reads with a plain stream instead of files(), so that looking at a file adds no operation to the
// list under test and meets no injected fault. A file that cannot be opened gives an empty string,
// which Parse discards.
std::string ReadDisk(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

// Null for what is not JSON.
Document Parse(const std::string& text) { return Document::parse(text, nullptr, false); }

std::uint64_t IdAt(const Document& record, const char* pointer) {
  return record.is_object() ? record.value(Document::json_pointer(pointer), 0ULL) : 0;
}

}  // namespace

RoadWorld::RoadWorld() {
  configure = [](AppController& app) { app.defaultLanguage = app.currentUsername = ""; };
  Publish();
}

RoadWorld::~RoadWorld() {
  files().Heal();
  TakeErrors();
}

void RoadWorld::Publish() {
  Course::Publish(server, kLanguage);
  packedFolder().Put("my sky.png", Texture(6, 4).EncodeToPNG());
}

// One process walks many roads, so the login answer kept in static state is dropped here;
// otherwise a walk could start with the one before it.
void RoadWorld::Launch() {
  RuntimeServerManager::SetCachedLoginResponse(nullptr);
  Service<SceneLibrary>().AddFile("template.yaml", "- name: Page");
  app().sceneObject().Destroy();
  Settle();
  Open("Splash");
}

// True means that the splash and the sign-in scene are behind, not that the home page is reached.
// A start that goes from the splash straight to another scene needs no typing; a wait that runs
// out gives false.
bool RoadWorld::SignIn() {
  const auto settled = [] { return sceneName() != "Splash" && !app().isLoadingScene; };
  if (!AdvanceUntil(settled, 20)) return false;
  if (sceneName() != "Welcome") return true;
  Step();
  Enter("Key/Input", kUser);
  PressKey(Key::Enter);
  return AdvanceUntil([] { return sceneName() != "Welcome"; }, 20);
}

bool RoadWorld::ReachHome() {
  // The condition also acts: whenever it is asked, it presses the first button of the first open
  // dialog and picks the language once the list has entries. Without that, a dialog raised by a
  // fault could hold the road until the limit.
  return AdvanceUntil(
             [this] {
               if (!dialogs().open.empty()) dialogs().Press(dialogs().open.front().first.caption);
               if (sceneName() == "SelectLanguage" && !Find("Languages").children().empty()) {
                 Tap(kLanguage);
               }
               return sceneName() == "Fallback" ||
                      (sceneName() == "Template" && app().currentNodeId == kHome);
             },
             60) &&
         sceneName() == "Template";
}

void RoadWorld::Visit(std::uint64_t node) {
  app().LoadPageByNode(node, {});
  static_cast<void>(
      AdvanceUntil([node] { return app().currentNodeId == node && !app().isLoadingPage; }, 10));
}

void RoadWorld::DoQuiz() {
  if (!ActivityManager::StartActivity(kQuiz, false)) return;
  auto question = std::make_shared<ActivityItemAnswer>();
  question->setKind(ItemAnswerKind::Quiz);
  question->pageData.id = kQuizItem + 1000;
  question->answer = "Blue";
  question->grade = 1;
  ActivityManager::AddActivityItemAnswer(kQuiz, question);

  auto essay = std::make_shared<ActivityItemAnswer>();
  essay->setKind(ItemAnswerKind::Essay);
  essay->pageData.id = kEssayItem + 1000;
  essay->answer = "My sky";
  essay->grade = 1;
  // The answer joins the attempt only from the callback, once its picture is in. The callback
  // holds its own share of the essay, which keeps it alive until then.
  ActivityManager::AddImageToActivityItemAnswer(essay, [essay](bool added) {
    if (added) ActivityManager::AddActivityItemAnswer(kQuiz, essay);
  });
  if (gallery().isBusy()) gallery().Choose(packedFolder().path() + "/my sky.png");
  // Not Settle: a loader that waits for an answer to its dialog keeps its bar moving.
  Advance(1);
  ActivityManager::FinishActivity(kQuiz, false);
  Advance(1);
}

void RoadWorld::Walk(const std::function<bool()>& stop) {
  // `stop` is asked between steps, not inside them. With a fault in DoQuiz, the rest of DoQuiz
  // still runs, and the walk ends before the step that follows.
  const std::vector<std::function<void()>> steps = {
      [this] { Launch(); },
      [this] { SignIn(); },
      [this] { ReachHome(); },
      [this] { Visit(kSea); },
      [this] { Visit(kSky); },
      [this] { DoQuiz(); },
      [this] { Advance(5); },
      // These two are still unsent when the learner signs out.
      [] { TavioPlayerPrefs::SetString("colour", "sea-green"); },
      [] {
        MessengerManager::CreateThread("sweep", "Sweep");
        MessengerManager::CreateMessage("sweep", kMessage);
      },
      [this] {
        const RoutineHandle signOut = app().CallPlayerLogout();
        static_cast<void>(
            AdvanceUntil([&] { return !signOut.isRunning() && sceneName() == "Welcome"; }, 60));
      },
      [this] { SignIn() && ReachHome(); },
      [this] { Advance(5); },
  };
  for (const auto& step : steps) {
    if (stop && stop()) return;
    step();
  }
}

std::vector<std::string> RoadWorld::Recover() {
  // The hook notes an operation when the next one begins, so the last one is still to be noted.
  // That has to happen before TrackSavedWork sets the count back to 0.
  NoteCommits(files().operations.size());
  server.ClearFaults();
  server.setOnline(true);
  Restart();
  TrackSavedWork();
  Launch();
  std::vector<std::string> wrong;
  if (!SignIn()) wrong.push_back("The sign-in after the restart did not end.");
  if (!ReachHome()) wrong.push_back("The restart ended on \"" + sceneName() + "\", not home.");
  const RoutineHandle post = app().PostAllDirtyData();
  if (!AdvanceUntil([&] { return !post.isRunning(); }, 60)) wrong.push_back("Posting hangs.");
  Advance(5);
  NoteCommits(files().operations.size());
  return wrong;
}

void RoadWorld::TrackSavedWork() {
  // The index of the first operation not yet looked at. When the fifth operation begins, the list
  // holds five, so the hook looks up to index 3 and leaves the one that is about to run.
  checkedOperations_ = 0;
  files().failIf = [this, inner = files().failIf](const FileOperation& operation) {
    // The operation before this one has ended by now.
    NoteCommits(files().operations.size() - 1);
    return inner && inner(operation);
  };
}

void RoadWorld::NoteCommits(std::size_t until) {
  const auto& done = files().operations;
  // Looking before the next operation starts matters: the file still holds what this commit wrote,
  // while a later one may replace or delete it.
  for (; checkedOperations_ < until; ++checkedOperations_) {
    if (done[checkedOperations_].kind == FileOperation::Kind::Commit)
      NoteSaved(done[checkedOperations_].path);
  }
}

// Marks are added and not taken back, so work stays promised after the player deletes its local
// file. A record that does not parse has no items and adds nothing.
void RoadWorld::NoteSaved(const std::string& path) {
  if (!path.starts_with(AppState::GetPlayersPersistentDataPath(kAppId, kUser) + "/")) return;
  const std::string name = std::filesystem::path(path).filename();
  // A failed commit leaves the old file, and what it held was noted when it was written.
  const Document record = Parse(ReadDisk(path));
  if (name == FolderLayout::FileNamePlayerProgressOnNodes) {
    for (const auto& item : Items(record)) saved.visits.insert(item.value("pageNodeId", 0ULL));
  } else if (name == FolderLayout::FileNamePlayerPreferences) {
    // Pairs pile up as well: if the road saved `colour` with two values one after the other, the
    // server would be asked for both. A key on the road therefore keeps one value.
    for (const auto& item : Items(record))
      saved.preferences.insert(item.value("key", "") + "=" + item.value("value", ""));
  } else if (name == FolderLayout::FileNamePlayerActivities) {
    for (const auto& attempt : Items(record)) {
      if (IdAt(attempt, "/pageNode/id") != kQuiz) continue;
      saved.finished |= attempt.value("status", 0) == static_cast<int>(ActivityStatus::FINISHED);
      for (const auto& answer : Items(attempt, "activityItemAnswers")) {
        // The page id leads back to the node: 5111 less 1000 is 4111, kQuizItem.
        saved.answeredItems.insert(IdAt(answer, "/pageData/id") - 1000);
        // A picture counts from the moment that it is listed under `files` or marked in the text.
        // The server's side is asked for the mark alone.
        saved.picture |= !Items(answer, "files").empty() ||
                         answer.value("answer", "").find("<file") != std::string::npos;
      }
    }
  } else if (name == FolderLayout::FileNamePlayerMessenger) {
    for (const auto& thread : Items(record, "threads")) {
      for (const auto& message : Items(thread, "messages")) {
        saved.messages.insert(message.value("body", ""));
      }
    }
  }
}

// The last three checks go by `saved`. After a walk without TrackSavedWork it is empty, and they
// have nothing to ask of the server.
std::vector<std::string> RoadWorld::BrokenPromises() {
  std::vector<std::string> wrong = DamagedFiles();
  for (std::string& partial : PartialDownloads()) wrong.push_back(std::move(partial));
  for (std::string& missing : ProgressMissingOnServer()) wrong.push_back(std::move(missing));
  for (std::string& missing : AnswersMissingOnServer()) wrong.push_back(std::move(missing));
  for (std::string& missing : MessagesMissingOnServer()) wrong.push_back(std::move(missing));
  return wrong;
}

std::vector<std::string> RoadWorld::DamagedFiles() const {
  std::vector<std::string> wrong;
  for (const std::string& file : dataFolder().AllFiles()) {
    if (file.ends_with(".damaged")) wrong.push_back(file + " was set aside as damaged.");
    if (file.ends_with(".json") && Parse(dataFolder().Get(file)).is_discarded())
      wrong.push_back(file + " does not parse.");
  }
  return wrong;
}

std::vector<std::string> RoadWorld::PartialDownloads() const {
  std::vector<std::string> wrong;
  for (const std::string& file : dataFolder().AllFiles()) {
    const std::string path = dataFolder().path() + "/" + file;
    if (!path.starts_with(AppState::FileServerPersistentDataPath() + "/") ||
        file.ends_with(".nomedia"))
      continue;
    // The course's files are 1000 times 'x', so the whole content is compared: 400 of them are
    // reported, and so is any other content found in this folder.
    if (dataFolder().Get(file) != std::string(kFileSize, 'x'))
      wrong.push_back(file + " is a partial download under its own name.");
  }
  // A page that counts as downloaded has its file.
  for (const auto& finished : app().downloadFinishedCollection->collection) {
    const auto page = app().FindPageByNode(finished.pageNodeId);
    for (const auto& object : page->pageObjects) {
      for (const auto& content : object.pageContents) {
        if (!files().FileExists(AppState::GetFileServerPersistentDataPath(content.value, {})))
          wrong.push_back(fmt::format("Node {} counts as downloaded without {}.",
                                      finished.pageNodeId, content.value));
      }
    }
  }
  return wrong;
}

std::vector<std::string> RoadWorld::ProgressMissingOnServer() const {
  std::vector<std::string> wrong;
  const std::string player = std::string("players/") + kUser + "/";
  const Document visits = Parse(server.Get(player + "progressOnNodes.json"));
  for (const std::uint64_t node : saved.visits) {
    const bool there = std::ranges::any_of(Items(visits), [&](const Document& item) {
      return item.value("pageNodeId", 0ULL) == node;
    });
    if (!there) wrong.push_back(fmt::format("The visit of {} did not reach the server.", node));
  }
  const Document preferences = Parse(server.Get(player + "preferences.json"));
  for (const std::string& preference : saved.preferences) {
    const bool there = std::ranges::any_of(Items(preferences), [&](const Document& item) {
      return item.value("key", "") + "=" + item.value("value", "") == preference;
    });
    if (!there) wrong.push_back("The preference " + preference + " did not reach the server.");
  }
  return wrong;
}

std::vector<std::string> RoadWorld::AnswersMissingOnServer() const {
  std::vector<std::string> wrong;
  const Document activities =
      Parse(server.Get(std::string("players/") + kUser + "/activities.json"));
  std::set<std::uint64_t> answered;
  bool finished = false, picture = false;
  // The attempts are taken together: the answer to 4111 may stand in one and the finish in
  // another.
  for (const auto& attempt : Items(activities)) {
    if (IdAt(attempt, "/pageNode/id") != kQuiz || attempt.value("username", "") != kUser) continue;
    finished |= attempt.value("status", 0) == static_cast<int>(ActivityStatus::FINISHED);
    for (const auto& answer : Items(attempt, "activityItemAnswers")) {
      answered.insert(IdAt(answer, "/pageData/id") - 1000);
      picture |= answer.value("answer", "").find("<file") != std::string::npos;
    }
  }
  for (const std::uint64_t item : saved.answeredItems) {
    if (!answered.contains(item))
      wrong.push_back(fmt::format("The answer to {} did not reach the server.", item));
  }
  if (saved.finished && !finished) wrong.push_back("The finish did not reach the server.");
  if (saved.picture && !picture) wrong.push_back("The picture did not reach the server.");
  return wrong;
}

std::vector<std::string> RoadWorld::MessagesMissingOnServer() const {
  std::vector<std::string> wrong;
  std::set<std::string> sent;
  const Document messenger = Parse(server.Get("messenger.json"));
  for (const auto& thread : Items(messenger, "threads")) {
    for (const auto& message : Items(thread, "messages")) {
      // Messages of other senders are passed over, so an equal body from someone else does not
      // stand in for the learner's.
      if (message.value(Document::json_pointer("/sender/appPlayer"), "") == kUser)
        sent.insert(message.value("body", ""));
    }
  }
  for (const std::string& message : saved.messages) {
    if (!sent.contains(message)) wrong.push_back("The message \"" + message + "\" was not sent.");
  }
  return wrong;
}

}  // namespace VostDigital::TavioStudio
