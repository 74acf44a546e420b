/*
 * Makes the version label reachable from anywhere: Awake records the label in a shared service,
 * through which instance and Destroy find it. The text stays blank from Awake until Start fills in
 * the version.
 */
#include "screens/overlays/build_version_overlay_behaviour.h"

#include "engine/core/runtime.h"
#include "engine/reflection/reflect.h"

namespace VostDigital::TavioStudio {
namespace {

struct LastVersionOverlay {
  Ref<BuildVersionOverlayBehaviour> overlay;
};

}  // namespace

REFLECT(BuildVersionOverlayBehaviour) {
  type.Operation("Destroy", [](const Self&) { Destroy(); });
}

BuildVersionOverlayBehaviour* BuildVersionOverlayBehaviour::instance() {
  return Service<LastVersionOverlay>().overlay;
}

void BuildVersionOverlayBehaviour::Destroy() {
  // Without a recorded label there is nothing to do.
  if (const auto* overlay = instance()) overlay->sceneObject().Destroy();
}

void BuildVersionOverlayBehaviour::Awake() {
  Service<LastVersionOverlay>().overlay = this;
  sceneObject().SurviveSceneLoads();
  appVersionText->setText("");
}

}  // namespace VostDigital::TavioStudio
