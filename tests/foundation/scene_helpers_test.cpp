/*
 * Runs the scene helpers frame by frame: tweens, delayed actions, event relays, mesh inversion and
 * spinners. Step advances one frame and Advance a stretch of time, so callbacks arrive only when a
 * test lets time pass. The tween tests collect values in a vector and use -1 as a mark for the end
 * callback. The later tests load small scenes from text and look at the objects and the log
 * afterwards.
 */
#include "engine/graphics/animator.h"
#include "engine/graphics/mesh_holder.h"
#include "foundation/scene/delay_utils.h"
#include "foundation/scene/scene_utilities.h"
#include "foundation/scene/tween_utils.h"
#include "support/engine_test.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::ElementsAre;

class SceneHelpersTest : public EngineTest {
 protected:
  // The updates of a tween in frames of a quarter second, then -1 for its end.
  template <class T>
  std::vector<T> Tweened(T from, T to, float duration, std::optional<Curve> curve = {}) {
    // Out of rest first, so that every frame's length counts.
    target.StartRoutine(DelayUtils::StepsOf(NextFrame()));
    Step();
    std::vector<T> values;
    TweenUtils::TweenValues(
        from, to, duration, 0, curve, target, [&](T value) { values.push_back(value); },
        [&] { values.push_back(-1); });
    // Starting a tween must not call back at once; even the first value waits for a frame.
    EXPECT_THAT(values, ElementsAre());
    // Eight quarters make two seconds, longer than the tweens tested here, so none is left holding
    // a reference to the local vector.
    for (int frame = 0; frame < 8; ++frame) Step(0.25);
    return values;
  }

  // What a tween makes of the factor `factor`, held by its curve.
  template <class T>
  T MixedAt(T from, T to, float factor) {
    std::optional<T> last;
    // The curve is flat, so the first frame already gives the wanted mix.
    const RoutineHandle tween =
        TweenUtils::TweenValues(from, to, 1, 0, Curve::Linear(0, factor, 1, factor), target,
                                [&](T value) { last = value; });
    Step();
    // The callback refers to a local variable, so the tween must end before this method returns.
    tween.Stop();
    return last.value();
  }

  Component& target = SceneObject::Create("Target").AddComponent<AnimationEventUtil>();
};

TEST_F(SceneHelpersTest, ATweenRunsFromStartToEndAndNeverBeyond) {
  // After the value at the full duration the exact end value is sent once more, then the end
  // callback runs. A zero duration still sends the start first.
  EXPECT_THAT(Tweened(0.0f, 8.0f, 1), ElementsAre(0, 2, 4, 6, 8, 8, -1));
  EXPECT_THAT(Tweened(0.0f, 8.0f, 0), ElementsAre(0, 8, -1));
  EXPECT_THAT(Tweened(0, 5, 0.5f), ElementsAre(0, 2, 5, 5, -1));
  // The curve gives -1, 1 and 3 at the three frames. The factors are held to 0 to 1, so the values
  // are 0, 5 and 5.
  EXPECT_THAT(Tweened(0, 5, 0.5f, Curve::Linear(0, -1, 1, 3)), ElementsAre(0, 5, 5, 5, -1));
}

TEST_F(SceneHelpersTest, EachKindOfValueMixesByItsOwnRule) {
  // Whole numbers round halves to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(MixedAt(0, 5, 0.5f), 2);
  EXPECT_EQ(MixedAt(0, 7, 0.5f), 4);
  EXPECT_EQ(MixedAt(2.0f, 4.0f, 1.5f), 4);
  EXPECT_EQ(MixedAt(Vector2{0, 0}, Vector2{4, 8}, 0.25f), (Vector2{1, 2}));
  EXPECT_EQ(MixedAt(Vector3{0, 0, 4}, Vector3{4, 8, 0}, -1), (Vector3{0, 0, 4}));
  EXPECT_EQ(MixedAt(Color{0, 0, 0, 0}, Color{1, 0.5f, 0, 1}, 0.5f), (Color{0.5f, 0.25f, 0, 0.5f}));
  // Bytes are cut off, not rounded: 9.9 gives 9 and 252.45 gives 252.
  EXPECT_EQ(MixedAt(Color32{0, 0, 0, 0}, Color32{10, 20, 255, 255}, 0.99f),
            (Color32{9, 19, 252, 252}));

  // Halfway to a half turn about z is a quarter turn, whose z and w are both the square root of
  // 0.5.
  const Quaternion halfTurn = MixedAt(Quaternion{}, Quaternion{0, 0, 1, 0}, 0.5f);
  EXPECT_FLOAT_EQ(halfTurn.z, std::sqrt(0.5f));
  EXPECT_FLOAT_EQ(halfTurn.w, std::sqrt(0.5f));
}

TEST_F(SceneHelpersTest, AStoppedTweenCallsNothingMore) {
  const std::vector<std::function<void(Component&, const RoutineHandle&)>> stops{
      [](Component&, const RoutineHandle& tween) { tween.Stop(); },
      [](Component& owner, const RoutineHandle&) { owner.setEnabled(false); },
      [](Component& owner, const RoutineHandle&) { owner.sceneObject().SetActive(false); },
      [](Component& owner, const RoutineHandle&) { owner.sceneObject().Destroy(); },
  };
  for (std::size_t i = 0; i < stops.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& stop = stops[i];
    // Each case needs a fresh owner, since the earlier ones were disabled, deactivated or
    // destroyed.
    Component& owner = SceneObject::Create("Owner").AddComponent<AnimationEventUtil>();
    std::vector<float> values;
    const RoutineHandle tween = TweenUtils::TweenValues(
        0.0f, 8.0f, 1, 0, {}, owner, [&](float value) { values.push_back(value); },
        [&] { values.push_back(-1); });
    Step(0.25);
    Step(0.25);
    const std::vector<float> before = values;
    ASSERT_THAT(before, testing::Contains(0));
    stop(owner, tween);
    // Two seconds would outlast the tween, so the end callback is covered as well.
    Advance(2);
    EXPECT_EQ(values, before);
    EXPECT_FALSE(tween.isRunning());
  }
}

TEST_F(SceneHelpersTest, ADelayedActionWaitsUnlessItIsForcedOnAnInactiveObject) {
  std::vector<int> calls;
  DelayUtils::WaitForSeconds(target, 1, false, [&] { calls.push_back(1); });
  // This action waits for two calls. The end of the frame gives 0 and the second gives 1, which
  // releases it.
  DelayUtils::WaitWhile(
      target, [&] { return calls.size() < 2; }, false, [&] { calls.push_back(2); });
  DelayUtils::WaitForEndOfFrame(target, true, [&] { calls.push_back(0); });
  // Forcing does not skip the wait while the object is active.
  EXPECT_THAT(calls, ElementsAre());
  Advance(2);
  EXPECT_THAT(std::exchange(calls, {}), ElementsAre(0, 1, 2));

  target.sceneObject().SetActive(false);
  DelayUtils::WaitForSeconds(target, 1, false, [&] { calls.push_back(3); });
  DelayUtils::WaitForSeconds(target, 1, true, [&] { calls.push_back(4); });
  // On an inactive object the forced action runs at once with a warning, and the other is dropped
  // with an error.
  EXPECT_THAT(calls, ElementsAre(4));
  EXPECT_THAT(TakeLog(LogLevel::Warning),
              ElementsAre("Target \"Target\" is inactive. Will force-call action \"TestBody\" "
                          "without yielding as request."));
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(SceneHelpersTest, UtilitiesRelayMomentsAndShapeTheirObjects) {
  LoadScene(R"(
- name: Switch
  LifecycleEventsUtil:
    OnStart: {self.DebugLog: started}
    OnActive: Along.SetActive
    OnInactive: Opposite.SetActive
    OnPauseChanged: Opposite.ObjectActive
- {name: Opposite, LifecycleEventsUtil: {}}
- {name: Along}
- {name: Note, AutoDelete: {}}
- name: Star
  Animator:
    animations: [{trigger: Grow, scale: 2}]
    onStarted: self.OnAnimationStarted
    onFinished: self.OnAnimationFinished
  AnimationEventUtil:
    AnimationStarted: {Switch.DebugLog: growing}
    AnimationFinished: {Switch.DebugLog: grown}
- name: Sky
  MeshHolder: {mesh: {normals: [[0, 1, 2]], subMeshes: [[0, 1, 2, 3, 4, 5]]}}
  InvertNormalsBehaviour: {}
)");
  EXPECT_THROW(Find("Note"), std::invalid_argument);
  EXPECT_THAT(Find<MeshHolder>("Sky").mesh.normals, ElementsAre(Vector3{0, -1, -2}));
  // Swapping the first two corners of each triangle reverses its winding, in step with the negated
  // normals.
  EXPECT_THAT(Find<MeshHolder>("Sky").mesh.subMeshes.at(0), ElementsAre(1, 0, 2, 4, 3, 5));

  for (const bool on : {false, true}) {
    Find("Switch").SetActive(on);
    EXPECT_EQ(Find("Opposite").activeSelf(), !on);
    EXPECT_EQ(Find("Along").activeSelf(), on);
  }
  // The loop left Opposite inactive, so only the pause relay can have made it active.
  Service<SceneManager>().NotifyApplicationPause(true);
  EXPECT_TRUE(Find("Opposite").activeSelf());

  Find<Animator>("Star").SetTrigger("Grow");
  Settle();
  EXPECT_EQ(Find("Star").localScale(), (Vector2{2, 2}));
  // Started appears once, although Switch was turned off and on again.
  EXPECT_THAT(TakeLog(LogLevel::Message), ElementsAre("started", "growing", "grown"));
}

TEST_F(SceneHelpersTest, ASpinnerFollowsTheWallClock) {
  LoadScene("[{name: A, SpinBehaviour: {time: 2}}, {name: B, SpinBehaviour: {time: -2}}]");
  Advance(2.5 - kFrame);
  // At 2.5 seconds the spinner has made one turn and a quarter, and the full turn is taken off.
  EXPECT_FLOAT_EQ(Find("A").localRotation(), -90);
  EXPECT_EQ(Find("B").localRotation(), 0);
}

TEST_F(SceneHelpersTest, ASpinnerTurnsOnceInItsTimeAndStartsAgainWhenEnabled) {
  LoadScene("[{name: A, SpinBehaviour: {time: 2}}, {name: B, SpinBehaviour: {time: -2}}]");
  // An odd start time shows that the angle counts from enabling, not from the beginning of the
  // clock.
  Step(0.7);
  std::vector<float> forwards, backwards;
  for (int restart = 0; restart < 2; ++restart) {
    for (const char* name : {"A", "B"}) {
      Find(name).SetActive(false);
      Find(name).SetActive(true);
    }
    for (int quarter = 0; quarter < 5; ++quarter) {
      // The first step has no length and shows the angle at the start; four half seconds then
      // complete the turn.
      Step(quarter == 0 ? 0 : 0.5);
      forwards.push_back(Find("A").localRotation());
      backwards.push_back(Find("B").localRotation());
    }
  }
  EXPECT_THAT(forwards, ElementsAre(0, -90, -180, -270, 0, 0, -90, -180, -270, 0));
  EXPECT_THAT(backwards, testing::Each(0));
}

}  // namespace
}  // namespace VostDigital::TavioStudio
