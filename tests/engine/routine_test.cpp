/*
 * Checks when coroutines started on a component resume, and what ends them. The fixture's routines
 * append to notes as they get past each wait, so the order of the notes is the order of
 * resumption. A test starts routines on an owner, moves time with Step(), Advance() or Settle(),
 * and compares the notes. Errors thrown inside a routine do not reach the test; they are collected
 * with TakeErrors().
 */
#include "engine/core/routine.h"

#include "engine/core/frame_loop.h"
#include "support/engine_test.h"

namespace VostDigital {
namespace {

using testing::ElementsAre;

struct Owner : Component {};

class RoutineTest : public EngineTest {
 protected:
  static Owner& NewOwner() { return SceneObject::Create("Owner").AddComponent<Owner>(); }

  // Both arguments are taken by value, because the coroutine's frame must hold them after the call
  // has returned.
  template <class Wait>
  Routine NoteAfter(Wait wait, std::string note) {
    co_await wait;
    notes.push_back(note);
  }

  // The integer belongs to the coroutine's frame, so reading it after call() shows that the frame
  // outlasts a stop that comes from inside.
  Routine CallThenWait(std::function<void()> call) {
    const auto alive = std::make_unique<int>(1);
    co_await NextFrame();
    call();
    notes.push_back("returned " + std::to_string(*alive));
    co_await NextFrame();
    notes.push_back("went on");
  }

  static Task<int> Doubled(int number) {
    co_await NextFrame();
    if (number < 0) throw std::runtime_error("negative");
    co_return number * 2;
  }

  Routine NoteDoubled(int number) { notes.push_back(std::to_string(co_await Doubled(number))); }

  Owner& owner = NewOwner();
  std::vector<std::string> notes;
};

TEST_F(RoutineTest, WaitsEndInTheirOwnTime) {
  bool flag = false;
  owner.StartRoutine(NoteAfter(WaitForSeconds(7200), "two hours"));
  owner.StartRoutine(NoteAfter(WaitForSeconds(1), "a second"));
  owner.StartRoutine(NoteAfter(WaitForEndOfFrame(), "end of frame"));
  owner.StartRoutine(NoteAfter(WaitForSeconds(0), "no time"));
  owner.StartRoutine(NoteAfter(WaitUntil([&] { return flag; }), "flag"));
  const RoutineHandle over =
      owner.StartRoutine(NoteAfter(WaitWhile([] { return false; }), "at once"));
  owner.StartRoutine(NoteAfter(over, "ended routine"));
  owner.StartRoutine(NoteAfter(RoutineHandle(), "no routine"));
  // Nothing has stepped yet: a condition that is already met and a handle that has already ended
  // let the routine run on within StartRoutine.
  EXPECT_THAT(std::exchange(notes, {}), ElementsAre("at once", "ended routine"));

  Step();
  // An empty handle and a wait of zero seconds still last until the next frame.
  EXPECT_THAT(std::exchange(notes, {}), ElementsAre("no routine", "no time", "end of frame"));
  Advance(0.97);
  EXPECT_THAT(notes, ElementsAre());
  flag = true;
  Advance(7200);
  EXPECT_THAT(notes, ElementsAre("a second", "flag", "two hours"));
  // Two hours pass in a few long strides; at 60 frames a second they would take 432,000 frames.
  EXPECT_LT(Time::frameCount(), 20);
}

TEST_F(RoutineTest, OnlyAConditionThatReadsTheTimeKeepsFramesRunning) {
  owner.StartRoutine(NoteAfter(WaitUntil([] { return false; }), "never"));
  Settle();
  // A condition that does not read the time leaves the loop idle, though its routine is still
  // waiting.
  EXPECT_FALSE(Service<FrameLoop>().nextFrameDue());

  const DateTime end = DateTime::UtcNow() + TimeSpan::FromSeconds(1);
  owner.StartRoutine(NoteAfter(WaitUntil([end] { return DateTime::UtcNow() >= end; }), "time"));
  Settle();
  EXPECT_THAT(notes, ElementsAre("time"));
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndResumesItsWaiters) {
  owner.StartRoutine(NoteDoubled(21));
  owner.StartRoutine(NoteAfter(owner.StartRoutine(NoteDoubled(-1)), "waiter"));
  Step();
  // The exception leaves Doubled through the co_await in NoteDoubled, so nothing is noted for -1.
  EXPECT_THAT(notes, ElementsAre("42", "waiter"));
  EXPECT_THAT(TakeErrors(), ElementsAre("negative"));
}

TEST_F(RoutineTest, StoppingEndsNestedStepsButNotStartedRoutines) {
  const RoutineHandle started = owner.StartRoutine(NoteAfter(WaitForSeconds(1), "started"));
  const RoutineHandle outer = owner.StartRoutine(NoteAfter(started, "outer"));
  const RoutineHandle nested = owner.StartRoutine(NoteDoubled(1));
  owner.StartRoutine(NoteAfter(nested, "waiter"));
  outer.Stop();
  nested.Stop();
  Advance(2);
  // Stopping outer leaves the routine it waited for running. Stopping nested also ends the Doubled
  // step inside it, so no "2" is noted, yet its waiter resumes.
  EXPECT_THAT(notes, ElementsAre("waiter", "started"));
}

TEST_F(RoutineTest, EndsWithItsOwnerWhileWaitingAndFromInsideItself) {
  RoutineHandle handle;
  const std::vector<std::function<void(Owner&)>> endings = {
      [&](Owner&) { handle.Stop(); },
      [](Owner& o) { o.StopAllRoutines(); },
      [](Owner& o) { o.setEnabled(false); },
      [](Owner& o) { o.Destroy(); },
      [](Owner& o) { o.sceneObject().SetActive(false); },
      [](Owner& o) { o.sceneObject().Destroy(); },
  };
  const std::vector<std::function<Routine()>> waits = {
      [this] { return NoteAfter(WaitForSeconds(1), "went on"); },
      [this] { return NoteAfter(WaitForEndOfFrame(), "went on"); },
  };
  for (const auto& end : endings) {
    for (const auto& wait : waits) {
      // Each round needs a new owner, since an ending may disable or destroy the one it gets.
      Owner& waiting = NewOwner();
      handle = waiting.StartRoutine(wait());
      end(waiting);
      Advance(2);
      EXPECT_FALSE(handle.isRunning());
    }

    Owner& running = NewOwner();
    handle = running.StartRoutine(CallThenWait([&] { end(running); }));
    Advance(2);
    // A "went on" from one of the waits above would turn up here too.
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("returned 1"));
  }
}

TEST_F(RoutineTest, AnInactiveObjectRefusesToStartOne) {
  owner.sceneObject().SetActive(false);
  // The condition is met at once, so a routine that did start would have noted "ran" before the
  // call returned.
  EXPECT_FALSE(owner.StartRoutine(NoteAfter(WaitWhile([] { return false; }), "ran")));
  EXPECT_THAT(notes, ElementsAre());
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

}  // namespace
}  // namespace VostDigital
