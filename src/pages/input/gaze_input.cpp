/*
 * Turns a resting gaze into pointer events. Each frame Aim finds what lies at the centre of the
 * view and hands a changed target to Select, then Dwell adds up the time on a control and clicks
 * it. Select alone changes the target, so exits, entries and the restart of the timer stay
 * together.
 */
#include "pages/input/gaze_input.h"

#include "device/device_screen.h"
#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"
#include "engine/graphics/raycast.h"
#include "engine/reflection/reflect.h"

namespace VostDigital::TavioStudio {

REFLECT(GazeInput) {
  REFLECT_FIELD(gazeDuration);
  REFLECT_FIELD(OnFillChanged);
  REFLECT_FIELD(OnAnyPointerEnter);
  REFLECT_FIELD(OnAnyPointerExit);
  REFLECT_FIELD(OnAnyPointerClick);
}

void GazeInput::Update() {
  Aim();
  if (control_) Dwell();
}

void GazeInput::Select(Selectable* control, Selectable* excluded, EventTrigger* trigger) {
  excluded_ = excluded;
  // The field is emptied before the exit handlers run.
  if (Selectable* left = std::exchange(control_, nullptr)) {
    Send(&left->sceneObject(), &PointerExitHandler::OnPointerExit, pointer_);
    OnAnyPointerExit.Invoke(left);
  }
  if (EventTrigger* left = std::exchange(trigger_, nullptr)) {
    left->OnPointerExit(pointer_);
    OnAnyPointerExit.Invoke(left);
  }
  // A control that is not interactable is not kept, so Aim offers it again each frame until it can
  // be taken.
  if (control && control->IsInteractable()) {
    Send(&control->sceneObject(), &PointerEnterHandler::OnPointerEnter, pointer_);
    OnAnyPointerEnter.Invoke(control);
    control_ = control;
  }
  if (trigger) {
    trigger->OnPointerEnter(pointer_);
    OnAnyPointerEnter.Invoke(trigger);
    trigger_ = trigger;
  }
  elapsed_ = 0;
  OnFillChanged.Invoke(0);
}

void GazeInput::Aim() {
  const Vector2 eye = Service<DeviceScreen>().headsetEyeSize();
  pointer_.position = (eye.x > 0 && eye.y > 0 ? eye : Service<Stage>().screenSize()) / 2;
  const SceneObject* hit = pointer_.hit = FrontmostAt(pointer_.position);

  // A control on the hit object or above it takes precedence over an event trigger.
  if (auto* control = hit ? hit->GetComponentInParent<Selectable>() : nullptr) {
    if (control != control_ && control != excluded_) Select(control, nullptr, nullptr);
  } else if (auto* trigger = hit ? hit->GetComponentInParent<EventTrigger>() : nullptr) {
    if (trigger != trigger_) Select(nullptr, nullptr, trigger);
  } else if (control_ || excluded_ || trigger_) {
    // Looking away also clears the exclusion, so the control clicked last can be taken again.
    Select(nullptr, nullptr, nullptr);
  }
}

void GazeInput::Dwell() {
  Selectable* control = control_;
  if (!control->IsInteractable()) return Select(nullptr, nullptr, nullptr);

  elapsed_ += Time::deltaTime() * 1000.0;
  // A duration of 0 or less shows a full fill instead of dividing by it.
  OnFillChanged.Invoke(gazeDuration > 0 ? static_cast<float>(elapsed_ / gazeDuration) : 1);
  // The limit must be exceeded: at 1000 ms and frames of 250 ms, the fourth fills it and the fifth
  // clicks.
  if (elapsed_ <= gazeDuration) return;
  Send(&control->sceneObject(), &PointerClickHandler::OnPointerClick, pointer_);
  OnAnyPointerClick.Invoke(control);
  Select(nullptr, control, nullptr);
}

}  // namespace VostDigital::TavioStudio
