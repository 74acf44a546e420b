// One road, walked again with a fault at each of its file operations and at each of its requests,
// then a restart on a sound disk and network: the learner's saved work reaches the server, every
// file parses, no partial download counts as present, and the player reaches the home page.
//
// CI walks a few points of each sweep, others each day; TAVIO_FULL_SWEEP=1 walks every point.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "resilience/road_world.h"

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

// The points of a sweep of `count` that this run takes: all of them with TAVIO_FULL_SWEEP, in
// the share that TAVIO_SHARD=I/N names; else `few`, spread out, at an offset that moves each day.
std::vector<std::size_t> Points(std::size_t count, std::size_t few) {
  std::size_t stride = std::max<std::size_t>(count / few, 1), offset = 0;
  if (std::getenv("TAVIO_FULL_SWEEP") != nullptr) {
    const char* shard = std::getenv("TAVIO_SHARD");
    stride = 1;
    std::size_t share = 1;
    if (shard != nullptr && std::sscanf(shard, "%zu/%zu", &offset, &share) == 2) stride = share;
  } else {
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    offset = static_cast<std::size_t>(today.time_since_epoch().count()) % stride;
  }
  std::vector<std::size_t> points;
  for (std::size_t point = offset; point < count; point += stride) points.push_back(point);
  return points;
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
  if (std::getenv("TAVIO_FULL_SWEEP") != nullptr) std::cout << what << ": walked\n" << std::flush;
  if (!wrong.empty())
    ADD_FAILURE() << what << ":\n  " << fmt::format("{}", fmt::join(wrong, "\n  "));
}

TEST(FaultSweepTest, EveryFileOperationFailsOnceFromThenOnAndInACrash) {
  const auto& operations = SoundWalk().operations;
  ASSERT_GT(operations.size(), 100U);
  for (const std::size_t point : Points(operations.size(), 2)) {
    const std::string at = fmt::format("operation {} ({})", point + 1, Describe(operations[point]));
    WalkAndRecover(
        "Failing once " + at, [point](RoadWorld& world) { world.files().FailOnce(point + 1); },
        false);
    WalkAndRecover(
        "Failing from " + at, [point](RoadWorld& world) { world.files().FailFrom(point + 1); },
        false);
    WalkAndRecover(
        "Crashing at " + at, [point](RoadWorld& world) { world.files().FailFrom(point + 1); },
        true);
  }
}

TEST(FaultSweepTest, EveryRequestIsRefusedCutBeforeOrAfterActingAndGarbled) {
  const auto& requests = SoundWalk().requests;
  ASSERT_GT(requests.size(), 20U);
  const std::pair<const char*, std::function<void(Dev::DevServer&, Dev::Match)>> faults[] = {
      {"refused", [](Dev::DevServer& server, Dev::Match match) { server.Refuse(match); }},
      {"cut before acting", [](Dev::DevServer& server,
                               Dev::Match match) { server.Cut(match, Dev::When::BeforeActing); }},
      {"cut after acting",
       [](Dev::DevServer& server, Dev::Match match) { server.Cut(match, Dev::When::AfterActing); }},
      {"garbled", [](Dev::DevServer& server, Dev::Match match) { server.Garble(match); }},
  };
  for (const std::size_t point : Points(requests.size(), 1)) {
    for (const auto& [name, fault] : faults) {
      WalkAndRecover(
          fmt::format("Request {} ({}) {}", point + 1, requests[point].line(), name),
          [&fault, point](RoadWorld& world) {
            fault(world.server, {.skip = static_cast<int>(point)});
          },
          false);
    }
  }
}

}  // namespace
}  // namespace VostDigital::TavioStudio
