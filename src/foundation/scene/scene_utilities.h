#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/scene/dynamic_events.h"

// Small components that give a scene behaviour without a script.

namespace VostDigital::TavioStudio {

// Marks that the authoring editor puts on fields: shown but not editable, and edited as a set of
// flags. They mean nothing to the player.
struct ReadOnlyAttribute {};
struct EnumFlagsAttribute {};

// Relays the moments of its life to events, and switches its object on and off.
class LifecycleEventsUtil : public Component {
  REFLECTED(LifecycleEventsUtil, Component)

 public:
  using DynamicBoolEvent = Event<bool>;

  Event<> OnStart, OnEnabled, OnDisabled;
  DynamicBoolEvent OnActive, OnInactive, OnPauseChanged;

  bool ObjectActive() const { return sceneObject().activeSelf(); }
  bool ObjectInactive() const { return !ObjectActive(); }
  void SetObjectActive(bool isActive) { sceneObject().SetActive(isActive); }
  void SetObjectInactive(bool isInactive) { SetObjectActive(!isInactive); }
  void DebugLog(const std::string& message) { Log::Write(LogLevel::Message, message); }

 protected:
  void Start() override { OnStart.Invoke(); }
  void OnEnable() override { Relay(OnEnabled, true); }
  void OnDisable() override { Relay(OnDisabled, false); }
  void OnApplicationPause(bool paused) override { OnPauseChanged.Invoke(paused); }

 private:
  void Relay(const Event<>& moment, bool active) const;
};

// Animations call its operations at their marked moments.
class AnimationEventUtil : public Component {
  REFLECTED(AnimationEventUtil, Component)

 public:
  Event<> AnimationStarted, AnimationFinished;

  void OnAnimationStarted() const { AnimationStarted.Invoke(); }
  void OnAnimationFinished() const { AnimationFinished.Invoke(); }
};

// Its object is there for the scene's author only, and is never seen.
class AutoDelete : public Component {
  REFLECTED(AutoDelete, Component)

 protected:
  void Awake() override { sceneObject().Destroy(); }
};

// Turns its object clockwise by the wall clock, whatever the frame rate. It stands still while a
// message box is up: the box waits for the learner, and a turning spinner under it would keep the
// frames running until the answer came.
class SpinBehaviour : public Component {
  REFLECTED(SpinBehaviour, Component)

 public:
  // Seconds a turn.
  float time = 1;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  DateTime timeStart_;
  Vector3 eulerAngles_;
};

// Turns its object's mesh inside out.
class InvertNormalsBehaviour : public Component {
  REFLECTED(InvertNormalsBehaviour, Component)

 protected:
  void Awake() override;
};

}  // namespace VostDigital::TavioStudio
