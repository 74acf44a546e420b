#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "resilience/course.h"
#include "screens/screens_test.h"

namespace VostDigital::TavioStudio {

// What the learner's files have held at some moment, whole and saved.
struct SavedWork {
  std::set<std::uint64_t> visits;
  std::set<std::string> preferences;  // "key=value"
  std::set<std::uint64_t> answeredItems;
  bool finished = false, picture = false;
  std::set<std::string> messages;
};

// One player on a fresh data folder and a fresh development server with the Course, from the
// splash on, with the player's own scenes.
//
// It is a fixture made by hand, so that a sweep can make one for every case inside a single test.
class RoadWorld : public ScreensTest, public Course {
 public:
  static constexpr const char* kMessage = "Hello from the sweep";

  RoadWorld();
  ~RoadWorld() override;

  // The road: first start, download, visits, the quiz with a picture, a preference, a message,
  // sign-out and sign-in. Before each of its steps it asks `stop`, and ends when that holds, as a
  // player that has crashed there would.
  void Walk(const std::function<bool()>& stop = {});
  // A restart on a sound disk and network that reaches the home page and posts what is unsent.
  // Returns what went wrong, or nothing.
  std::vector<std::string> Recover();
  // What the server must hold after Recover, and whatever else broke the promise.
  std::vector<std::string> BrokenPromises();

  // Takes what the player saves into the learner's folder from now on, Recover's saves too.
  void TrackSavedWork();

  SavedWork saved;

  using ScreensTest::dataFolder;
  using ScreensTest::files;
  using ScreensTest::server;
  using ScreensTest::TakeErrors;

 private:
  void TestBody() override {}

  void Publish();
  void Launch();
  bool SignIn();
  bool ReachHome();
  void Visit(std::uint64_t node);
  void DoQuiz();
  // Notes what the files that were committed before operation `until` held.
  void NoteCommits(std::size_t until);
  void NoteSaved(const std::string& path);
  std::vector<std::string> DamagedFiles() const;
  std::vector<std::string> PartialDownloads() const;
  // What of the saved work the server lacks.
  std::vector<std::string> ProgressMissingOnServer() const;
  std::vector<std::string> AnswersMissingOnServer() const;
  std::vector<std::string> MessagesMissingOnServer() const;

  std::size_t checkedOperations_ = 0;
};

}  // namespace VostDigital::TavioStudio
