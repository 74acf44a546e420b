#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace VostDigital::TavioStudio::Sample {

// Tells whether a filter has left any row of a list in sight, so that a search that matches
// nothing can say so instead of leaving a blank page.
class ShownRows : public Component {
  REFLECTED(ShownRows, Component)

 public:
  // The object whose children are the list's rows.
  Ref<SceneObject> rows;
  Event<> OnRows, OnEmpty;

  // Called after the filter, which shows and hides the rows at once.
  void Check() const;
};

}  // namespace VostDigital::TavioStudio::Sample
