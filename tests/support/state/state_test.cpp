
/*
 * Records the calls a test may ask about, and gives every start of the device a controller with
 * the same app, user and language.
 */
#include "support/state/state_test.h"

namespace VostDigital::TavioStudio {

bool FakeController::LoadPageByNode(std::uint64_t nodeId, std::string linkParams) {
  opened.emplace_back(nodeId, std::move(linkParams));
  return true;
}

RoutineHandle FakeController::PostAllDirtyData() {
  ++postCount;
  return {};
}

void FakeController::Awake() {
  BecomeInstance();
  // Otherwise loading a scene would destroy it.
  sceneObject().SurviveSceneLoads();
}

void StateTest::Restart() {
  DeviceTest::Restart();
  AddController();
}

void StateTest::AddController() {
  auto& controller = SceneObject::Create("Controller").AddComponent<FakeController>();
  controller.appId = "demo";
  controller.currentUsername = "ana";
  controller.currentLanguageCode = "en_US";
}

}  // namespace VostDigital::TavioStudio
