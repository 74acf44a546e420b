// One road, walked again with a fault at each of its file operations and at each of its requests,
// then a restart on a sound disk and network: the learner's saved work reaches the server, every
// file parses, no partial download counts as present, and the player reaches the home page.
//
// CI walks a few cases of each sweep, others each day; TAVIO_FULL_SWEEP=1 walks every case.

#include <iostream>

#include "resilience/road_world.h"
#include "support/sweep_share.h"

namespace VostDigital::TavioStudio {
namespace {

using Kind = FileOperation::Kind;

struct Sound {
  std::vector<FileOperation> operations;
  std::vector<Dev::Request> requests;
};

// What a walk without faults does.
const Sound& SoundWalk() {
  static const Sound sound = [] {
    RoadWorld world;
    world.Walk();
    Sound walked{world.files().operations, world.server.Received()};
    EXPECT_THAT(world.BrokenPromises(), testing::IsEmpty());
    EXPECT_THAT(world.TakeErrors(), testing::IsEmpty());
    return walked;
  }();
  return sound;
}

std::string Describe(const FileOperation& operation) {
  static constexpr const char* kNames[] = {"read",   "list",   "begin writing", "append to",
                                           "commit", "create", "move to",       "delete"};
  return fmt::format("{} {}", kNames[static_cast<int>(operation.kind)], operation.path);
}

// Walks the road with `arm` done first, restarts, and reports what broke the promise.
void WalkAndRecover(const std::string& what, const std::function<void(RoadWorld&)>& arm,
                    bool crash) {
  SCOPED_TRACE(what);
  RoadWorld world;
  arm(world);
  world.TrackSavedWork();
  world.Walk([&world, crash] { return crash && world.files().faultCount() > 0; });
  std::vector<std::string> wrong = world.Recover();
  for (std::string& broken : world.BrokenPromises()) wrong.push_back(std::move(broken));
  if (FullSweep()) std::cout << what << ": walked\n" << std::flush;
  if (!wrong.empty())
    ADD_FAILURE() << what << ":\n  " << fmt::format("{}", fmt::join(wrong, "\n  "));
}

TEST(FaultSweepTest, EveryFileOperationFailsOnceFromThenOnAndInACrash) {
  const auto& operations = SoundWalk().operations;
  ASSERT_GT(operations.size(), 100U);
  if (FullSweep()) std::cout << "The road makes " << operations.size() << " file operations.\n";
  for (const std::size_t step : SweepCases(operations.size(), 2)) {
    const std::string at = fmt::format("operation {} ({})", step + 1, Describe(operations[step]));
    WalkAndRecover(
        "Failing once " + at, [step](RoadWorld& world) { world.files().FailOnce(step + 1); },
        false);
    WalkAndRecover(
        "Failing from " + at, [step](RoadWorld& world) { world.files().FailFrom(step + 1); },
        false);
    WalkAndRecover(
        "Crashing at " + at, [step](RoadWorld& world) { world.files().FailFrom(step + 1); }, true);
  }
}

TEST(FaultSweepTest, EveryRequestIsRefusedCutBeforeOrAfterActingAndGarbled) {
  const auto& requests = SoundWalk().requests;
  ASSERT_GT(requests.size(), 20U);
  if (FullSweep()) std::cout << "The road makes " << requests.size() << " requests.\n";
  const std::pair<const char*, std::function<void(Dev::DevServer&, Dev::Match)>> faults[] = {
      {"refused", [](Dev::DevServer& server, Dev::Match match) { server.Refuse(match); }},
      {"cut before acting", [](Dev::DevServer& server,
                               Dev::Match match) { server.Cut(match, Dev::When::BeforeActing); }},
      {"cut after acting",
       [](Dev::DevServer& server, Dev::Match match) { server.Cut(match, Dev::When::AfterActing); }},
      {"garbled", [](Dev::DevServer& server, Dev::Match match) { server.Garble(match); }},
  };
  for (const std::size_t step : SweepCases(requests.size(), 1)) {
    for (const auto& [name, fault] : faults) {
      WalkAndRecover(
          fmt::format("Request {} ({}) {}", step + 1, requests[step].line(), name),
          [&fault, step](RoadWorld& world) {
            fault(world.server, {.skip = static_cast<int>(step)});
          },
          false);
    }
  }
}

}  // namespace
}  // namespace VostDigital::TavioStudio
