#include "screens/change_location_behaviour.h"

#include "app/app_controller.h"
#include "engine/reflection/reflect.h"

namespace VostDigital::TavioStudio {

REFLECT(ChangeLocationBehaviour) {
  REFLECT_OPERATION(GoToPage);
  REFLECT_OPERATION(GoToNode);
  REFLECT_OPERATION(GoBackInHistory);
  REFLECT_OPERATION(GoForwardInHistory);
  REFLECT_OPERATION(GoToRoot);
  REFLECT_OPERATION(GoUp);
}

void ChangeLocationBehaviour::GoToPage(std::int32_t pageId) {
  if (auto* app = AppController::instance()) app->LoadPage(static_cast<std::uint64_t>(pageId), "");
}

void ChangeLocationBehaviour::GoToNode(std::int32_t nodeId) {
  if (auto* app = AppController::instance()) {
    app->LoadPageByNode(static_cast<std::uint64_t>(nodeId), "");
  }
}

void ChangeLocationBehaviour::GoBackInHistory() {
  if (auto* app = AppController::instance()) app->GoBackInHistory();
}

void ChangeLocationBehaviour::GoForwardInHistory() {
  if (auto* app = AppController::instance()) app->GoForwardInHistory();
}

void ChangeLocationBehaviour::GoToRoot() {
  if (auto* app = AppController::instance()) app->GoToRoot();
}

void ChangeLocationBehaviour::GoUp() {
  if (auto* app = AppController::instance()) app->GoUp();
}

}  // namespace VostDigital::TavioStudio
