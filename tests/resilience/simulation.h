#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "resilience/course.h"
#include "support/app/app_test.h"

namespace VostDigital::TavioStudio {

// What the server must end up holding, kept as plainly as it can be: each change that a store
// took, in the order that it took them.
struct ServerModel {
  struct Learner {
    std::map<std::string, std::string> preferences;
    std::set<std::uint64_t> visits;
    int finishedQuizzes = 0;
    std::set<std::string> messages;
  };
  std::map<std::string, Learner> learners;
};

// Learners, two team members and a tutor take turns on one tablet over a few simulated days, with
// restarts, outages and slow answers, all chosen by the seed. The controller is the real one; the
// server is the development server on loopback.
class Simulation : public AppTest, public Course {
 public:
  explicit Simulation(std::uint32_t seed);
  ~Simulation() override;

  // Runs the days, then makes every user's work go on a sound network, and gives what the server
  // lacks or holds wrongly.
  std::vector<std::string> Run();

  // For a failure's message: what was done, in order.
  std::vector<std::string> story;

 private:
  void TestBody() override {}

  int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
  // Lets the routine end, releasing what the server holds back once it has waited long enough.
  void Wait(const RoutineHandle& routine);
  void Act();
  void SetPreference(const std::string& key);
  void Disturb();
  // Changes a preference again while the server holds the answer to its post.
  void ChangeDuringPost();
  void SwitchTo(const std::string& user, bool signOut);
  void LoadData();
  void SetOnline(bool online);
  void SelectTutee(const std::string& tutee);
  void Flush();
  std::vector<std::string> Compare() const;
  // What the server holds wrongly of `user`'s records, which should be as `expected` says.
  void CompareRecords(const std::string& user, const ServerModel::Learner& expected,
                      std::vector<std::string>& wrong) const;

  std::mt19937 random_;
  ServerModel model_;
  std::string user_;
  int counter_ = 0;
  bool stalled_ = false, online_ = true;
};

}  // namespace VostDigital::TavioStudio
