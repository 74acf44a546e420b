/*
 * Carries a component through waking, enabling and disabling, and ties its routines to that life.
 * Wake sets awake_ once, and FollowActivity compares the wanted state with live_ and calls
 * OnEnable or OnDisable only when they differ. These callbacks run under Log::Guard.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/runtime.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace VostDigital {

REFLECT(Component) { REFLECT_PROPERTY(enabled, setEnabled); }

const std::string& Component::name() const { return object_->name(); }

std::string Component::path() const { return object_->path(); }

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  FollowActivity();
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

bool Component::isBeingBuilt() const { return !awake_ && object_->dormant_; }

void Component::Destroy() { Service<SceneManager>().DestroyLater(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_->activeInHierarchy()) {
    Log::Write(LogLevel::Error, "A routine cannot start on an inactive object.", this);
    return {};
  }

  // Pruned only when the list is about to grow, which keeps a start at constant cost.
  if (routines_.size() == routines_.capacity()) {
    // With 4 handles at capacity 4, one still running leaves room for 3 more, while four running
    // raise the capacity to at least 8.
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.isRunning(); });
    routines_.reserve(routines_.size() * 2);
  }
  RoutineHandle handle = RoutineScheduler::Prepare(std::move(routine), this);
  // Listed before it starts, since the first step may already call StopAllRoutines.
  routines_.push_back(handle);
  Service<RoutineScheduler>().Start(handle);
  return handle;
}

void Component::StopAllRoutines() {
  for (const RoutineHandle& handle : std::exchange(routines_, {})) handle.Stop();
}

void Component::Wake() {
  if (!object_->activeInHierarchy() || std::exchange(awake_, true)) return;
  Log::Guard([this] { Awake(); }, this);
}

void Component::FollowActivity() {
  const bool live = awake_ && isActiveAndEnabled();
  // live_ changes before the callback, so a callback that calls setEnabled compares against the
  // new state.
  if (std::exchange(live_, live) == live) return;

  if (live) {
    Service<SceneManager>().NoteEnabled(*this);
    Log::Guard([this] { OnEnable(); }, this);
  } else {
    Log::Guard([this] { OnDisable(); }, this);
    // OnDisable may have enabled the component again; its routines then go on.
    if (!live_) StopAllRoutines();
  }
}

}  // namespace VostDigital
