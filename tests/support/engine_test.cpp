/*
 * Drives a runtime on a clock that the test moves by hand. Longer waits go through AdvanceUntil,
 * which jumps from one due frame to the next with Step; Step moves the clock, by default lets
 * background work end, and runs one frame. Log entries gather in log_ across restarts, and the
 * destructor fails the test if errors remain.
 */
#include "support/engine_test.h"

#include <algorithm>

#include "engine/core/background_work.h"
#include "engine/core/event.h"
#include "engine/core/frame_loop.h"
#include "engine/scene/scene_library.h"

namespace VostDigital {

EngineTest::EngineTest() { RestartRuntime(); }

EngineTest::~EngineTest() {
  EndRuntime();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "The test left errors in the log.";
}

void EngineTest::RestartRuntime() {
  // Copied before the reset, since the runtime owns the clock that clock_ points to.
  auto clock = runtime_ ? std::make_unique<ManualClock>(*clock_) : std::make_unique<ManualClock>();
  clock_ = clock.get();
  runtime_.reset();
  // A new seed each time, or a restarted player would make the same identifiers again.
  runtime_.emplace(std::move(clock), ++startCount_);
  Log::Written().AddListener(nullptr, [this](const LogEntry& entry) { log_.push_back(entry); });
}

void EngineTest::Step(double seconds) {
  clock_->Advance(TimeSpan::FromSeconds(seconds));
  BeforeFrame();
  if (waitsForBackground) Service<BackgroundWork>().WaitUntilEnded();
  Service<FrameLoop>().RunFrame();
}

void EngineTest::Advance(double seconds) {
  static_cast<void>(AdvanceUntil([] { return false; }, seconds));
}

void EngineTest::Settle() {
  const bool rests = AdvanceUntil([this] {
    const auto due = NextFrameDue();
    return !due || *due > clock_->Uptime();
  });
  EXPECT_TRUE(rests) << "The frames never come to rest.";
}

bool EngineTest::AdvanceUntil(const std::function<bool()>& done, double limit) {
  const TimeSpan end = clock_->Uptime() + TimeSpan::FromSeconds(limit);
  // The condition is tested once more after the last step, before the limit can end the loop.
  while (!done()) {
    const TimeSpan now = clock_->Uptime();
    if (now >= end) return false;
    BeforeFrame();
    const TimeSpan due = NextFrameDue().value_or(end);
    // At least one frame, unless the end is nearer. At time 1 with the end at 61, a frame due at
    // 1.005 gives a step of 0.02 and one due at 5 gives a step of 4.
    Step((std::min(std::max(due, now + TimeSpan::FromSeconds(kFrame)), end) - now).totalSeconds());
  }
  return true;
}

std::optional<TimeSpan> EngineTest::NextFrameDue() const {
  // The end of work beside the frame loop brings a frame, and in stepped time it ends at once.
  if (Service<BackgroundWork>().pendingCount() > 0) return clock_->Uptime();
  return Service<FrameLoop>().nextFrameDue();
}

void EngineTest::LoadScene(const std::string& yaml) {
  Service<SceneLibrary>().AddFile("test.yaml", yaml);
  Service<SceneManager>().LoadScene("Test");
  Step();
}

SceneObject& EngineTest::Find(const std::string& path) {
  for (SceneObject* root : Service<SceneManager>().roots()) {
    for (SceneObject* object : root->Subtree()) {
      // The added slashes make whole names match: Button finds Menu/Button but not Menu/BigButton.
      if (('/' + object->path()).ends_with('/' + path)) return *object;
    }
  }
  throw std::invalid_argument("There is no object " + path);
}

std::vector<std::string> EngineTest::TakeLog(LogLevel level) {
  std::vector<std::string> texts;
  // The predicate both collects and removes; entries of other levels stay in their order.
  std::erase_if(log_, [&](const LogEntry& entry) {
    if (entry.level == level) texts.push_back(entry.text);
    return entry.level == level;
  });
  return texts;
}

}  // namespace VostDigital
