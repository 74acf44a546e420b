#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/component.h"

namespace VostDigital::TavioStudio {

struct ActivityItemAnswer;

// A template scene's way to the player's activities.
class ActivityBehaviour : public Component {
  REFLECTED(ActivityBehaviour, Component)

 public:
  // Opens the first item.
  static void StartActivity(std::int32_t nodeId);
  // Returns to the activity's page.
  static void FinishActivity(std::int32_t nodeId);
  static void AddActivityItemAnswer(std::int32_t nodeId,
                                    std::shared_ptr<ActivityItemAnswer> activityItemAnswer);

 private:
  // An event can only be wired to a member.
  template <void (*kOperation)(std::int32_t)>
  void Wired(std::int32_t nodeId) {
    kOperation(nodeId);
  }
};

}  // namespace VostDigital::TavioStudio
