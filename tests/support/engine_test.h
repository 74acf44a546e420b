#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/key_event.h"
#include "engine/scene/scene_manager.h"
#include "support/manual_clock.h"

namespace VostDigital {

// A runtime in stepped time, without a display. A test fails if it leaves an error in the log that
// it has not taken with TakeLog.
class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrame = 0.02;

  EngineTest();
  ~EngineTest() override;

  // Ends the runtime and begins another. The wall clock and the zone go on.
  void RestartRuntime();
  // For a fixture that has to end the runtime before its own members go.
  void EndRuntime() { runtime_.reset(); }
  Runtime& runtime() { return *runtime_; }
  ManualClock& clock() { return *clock_; }

  // Moves the clock by `seconds` and runs one frame.
  void Step(double seconds = kFrame);
  // Lets that much time pass, running the frames that the player would. Hours cost no more than the
  // work that falls due in them.
  void Advance(double seconds);
  // Runs frames until nothing asks for the next at once. Timed waits are left waiting.
  void Settle();
  // As Advance, until `done` holds; false when it still does not after `limit` seconds.
  [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& done, double limit = 60);

  // Loads a scene written in the test and runs its first frame.
  void LoadScene(const std::string& yaml);
  // The first object whose path ends with `path`, active or not. Throws when there is none.
  static SceneObject& Find(const std::string& path);
  template <class T>
  static T& Find(const std::string& path) {
    T* component = Find(path).GetComponent<T>();
    if (!component) throw std::invalid_argument(path + " lacks that component");
    return *component;
  }

  // --- Input. Each sends real Qt events to the window and runs the frames that handle them.

  enum class By { Mouse, RightButton, Touch, SecondTouch };
  // A place on the screen, y upwards, or the middle of an object.
  struct Spot {
    Spot(Vector2 at) : position(at) {}
    Spot(const SceneObject& target) : position(target.worldRect().center()), object(&target) {}
    Spot(const std::string& path) : Spot(Find(path)) {}
    Spot(const char* path) : Spot(Find(path)) {}

    Vector2 position;
    const SceneObject* object = nullptr;
  };

  // An object is scrolled into view first. Whatever covers it gets the click.
  void Click(Spot spot, By by = By::Mouse);
  void Tap(Spot spot) { Click(spot, By::Touch); }
  void Press(Spot spot, By by = By::Mouse);
  void MoveTo(Spot spot, By by = By::Mouse);
  void Release(By by = By::Mouse);
  // In ten steps, and at rest before the release, so that nothing is flung.
  void Drag(Spot from, Vector2 travel, By by = By::Mouse);
  // Positive notches scroll towards the top.
  void Wheel(Spot spot, float notches);
  void Type(const std::string& text);
  // It ends with the frame in which the key went down.
  void PressKey(Key key, bool shift = false);
  // Such as "Ctrl+V" or "Backspace".
  void PressKeys(const std::string& combination);

  // Removes the lines of that level from the log and gives their texts.
  std::vector<std::string> TakeLog(LogLevel level);
  std::vector<std::string> TakeErrors() { return TakeLog(LogLevel::Error); }
  const std::vector<LogEntry>& log() const { return log_; }

  // Called before every frame: the place to let real devices catch up with stepped time.
  virtual void BeforeFrame() {}
  // Each frame waits until the work beside the frame loop has ended. Turn it off to see frames run
  // while it goes on.
  bool waitsForBackground = true;

 private:
  std::optional<TimeSpan> NextFrameDue() const;

  enum class PointerAction { Press, Move, Release };
  void SendPointer(PointerAction action, Vector2 point, By by);

  // Where each pointer that is down is.
  std::map<By, Vector2> held_;
  std::vector<LogEntry> log_;
  std::optional<Runtime> runtime_;
  ManualClock* clock_ = nullptr;
  unsigned startCount_ = 0;
};

}  // namespace VostDigital
