/*
 * Registers the small scene components for reflection and defines their longer methods. The
 * spinner takes its start time on enabling and works out its angle from that in each update, while
 * the mesh is inverted once, on waking.
 */
#include "foundation/scene/scene_utilities.h"

#include <cmath>

#include "device/dialogs.h"
#include "engine/core/runtime.h"
#include "engine/graphics/mesh_holder.h"
#include "engine/reflection/reflect.h"

namespace VostDigital::TavioStudio {

REFLECT(LifecycleEventsUtil) {
  REFLECT_FIELD(OnStart);
  REFLECT_FIELD(OnEnabled);
  REFLECT_FIELD(OnDisabled);
  REFLECT_FIELD(OnActive);
  REFLECT_FIELD(OnInactive);
  REFLECT_FIELD(OnPauseChanged);
  REFLECT_ALIAS(ObjectActive, SetObjectActive);
  REFLECT_ALIAS(ObjectInactive, SetObjectInactive);
  REFLECT_OPERATION(SetObjectActive);
  REFLECT_OPERATION(SetObjectInactive);
  REFLECT_OPERATION(DebugLog);
}

// Both flag events fire on each change: on disabling, OnActive gets false and OnInactive gets
// true, after the moment's own event.
void LifecycleEventsUtil::Relay(const Event<>& moment, bool active) const {
  moment.Invoke();
  OnActive.Invoke(active);
  OnInactive.Invoke(!active);
}

REFLECT(AnimationEventUtil) {
  REFLECT_FIELD(AnimationStarted);
  REFLECT_FIELD(AnimationFinished);
  REFLECT_OPERATION(OnAnimationStarted);
  REFLECT_OPERATION(OnAnimationFinished);
}

REFLECT(AutoDelete) {}

REFLECT(SpinBehaviour) { REFLECT_FIELD(time); }

void SpinBehaviour::OnEnable() {
  timeStart_ = DateTime::Now();
  eulerAngles_ = {};
  // A period of zero would make the remainder in Update undefined; one this long leaves the angle
  // at practically zero.
  if (Approximately(time, 0)) time = time < 0 ? -1e38f : 1e38f;
}

void SpinBehaviour::Update() {
  if (const auto* dialogs = Runtime::Current().Find<Dialogs>(); dialogs && dialogs->isShowing()) {
    return;
  }
  const double elapsed = (DateTime::Now() - timeStart_).totalSeconds();
  // With a period of 2 and 5 seconds gone, the remainder is 1, half a turn, so z is -180. The
  // remainder is taken in double, before narrowing, to stay exact over long runs.
  eulerAngles_.z = Lerp(0, -360, static_cast<float>(std::fmod(elapsed, time)) / time);
  sceneObject().setLocalRotation(eulerAngles_.z);
}

REFLECT(InvertNormalsBehaviour) {}

void InvertNormalsBehaviour::Awake() {
  auto* holder = sceneObject().GetComponent<MeshHolder>();
  if (!holder) return;
  for (Vector3& normal : holder->mesh.normals) normal = -normal;
  // The winding must turn with the normals, as it decides which side is the front: (0, 1, 2)
  // becomes (1, 0, 2).
  for (std::vector<int>& triangles : holder->mesh.subMeshes) {
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
      std::swap(triangles[i], triangles[i + 1]);
  }
}

}  // namespace VostDigital::TavioStudio
