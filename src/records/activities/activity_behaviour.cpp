/*
 * Lets the events of a template scene start and finish the signed-in player's activities: both
 * operations are registered for wiring by name and go on to ActivityManager, which also takes the
 * scene's answers.
 */
#include "records/activities/activity_behaviour.h"

#include <utility>

#include "engine/reflection/reflect.h"
#include "records/activities/activity_manager.h"

namespace VostDigital::TavioStudio {

REFLECT(ActivityBehaviour) {
  type.Operation("StartActivity", &ActivityBehaviour::Wired<StartActivity>);
  type.Operation("FinishActivity", &ActivityBehaviour::Wired<FinishActivity>);
}

// The attempt that comes back is dropped, so the scene is not told when a start is refused.
void ActivityBehaviour::StartActivity(std::int32_t nodeId) {
  ActivityManager::StartActivity(nodeId, true);
}

void ActivityBehaviour::FinishActivity(std::int32_t nodeId) {
  ActivityManager::FinishActivity(nodeId, true);
}

void ActivityBehaviour::AddActivityItemAnswer(
    std::int32_t nodeId, std::shared_ptr<ActivityItemAnswer> activityItemAnswer) {
  ActivityManager::AddActivityItemAnswer(nodeId, std::move(activityItemAnswer));
}

}  // namespace VostDigital::TavioStudio
