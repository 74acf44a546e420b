#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace VostDigital::Libs::UIExtensions {

// Tells whether a filter has left any row of a list in sight, so that a search that matches
// nothing can say so instead of leaving a blank list.
class ShownRows : public Component {
  REFLECTED(ShownRows, Component)

 public:
  // The object whose children are the list's rows.
  Ref<SceneObject> rows;
  Event<> OnRows, OnEmpty;

  // Looks at the rows at the end of the frame, once however often it is called, so that it may
  // listen to the same change as the filter, before or after it.
  void Check();

 private:
  Routine CheckCoroutine();

  RoutineHandle check_;
};

}  // namespace VostDigital::Libs::UIExtensions
