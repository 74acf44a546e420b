#include "sample/scripts/forward_only.h"

#include "engine/reflection/reflect.h"
#include "engine/scene/scene_object.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio::Sample {

REFLECT(ForwardOnly) {}

// A page's scene starts after the move that led to it has changed the history.
void ForwardOnly::Start() {
  const AppState* app = AppState::instance();
  sceneObject().SetActive(app && !app->pageForwardHistory.empty());
}

}  // namespace VostDigital::TavioStudio::Sample
