#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/reflection/reflected.h"

namespace VostDigital {

class SceneObject;

// A piece of behaviour on a scene object, which owns it. Its constructor sets defaults and no more:
// it has no object yet, and the scene's values arrive afterwards.
class Component : public Object {
  REFLECTED(Component, Object)

 public:
  SceneObject& sceneObject() const { return *object_; }
  const std::string& name() const;
  std::string path() const override;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;
  // False until its object is first active.
  bool isAwake() const { return awake_; }
  // A scene file or a copy is still setting its values, and those of its neighbours.
  bool isBeingBuilt() const;

  // Removes it from its object at the end of the frame.
  void Destroy();

  // Runs the routine's first step at once. It is stopped when this component is disabled or
  // destroyed. On an inactive object it is refused with an error, and the handle names none.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  Component() = default;

  // An exception from any of these is logged.
  //
  // Of the objects that become active together, all wake before any is enabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before its first update and before it is first drawn.
  virtual void Start() {}
  // In every frame that runs; see FrameLoop.
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  // Only for a component that has woken.
  virtual void OnDestroy() {}

  // Notices, while it is active and enabled.
  virtual void OnRectChanged() {}
  // Its object, or one above it, has a new parent.
  virtual void OnParentChanged() {}
  // A child came, went, moved among its siblings, changed size or was switched on or off.
  virtual void OnChildrenChanged() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  friend class SceneManager;
  friend class SceneObject;

  void Wake();
  // Calls OnEnable or OnDisable if the last one called no longer fits.
  void FollowActivity();

  SceneObject* object_ = nullptr;
  std::vector<RoutineHandle> routines_;
  bool enabled_ = true, awake_ = false, live_ = false, started_ = false, listed_ = false;
};

}  // namespace VostDigital
