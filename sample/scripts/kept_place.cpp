#include "sample/scripts/kept_place.h"

#include <map>
#include <string>
#include <utility>

#include "engine/controls/scroll_rect.h"
#include "engine/core/runtime.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_object.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio::Sample {
namespace {

// Enough for a page's lists to fill their rows and to lay them out.
constexpr int kFramesToFill = 30;

// By user and page node: another who signs in on the device begins at the top.
struct KeptPlaces {
  std::map<std::pair<std::string, std::uint64_t>, float> fromTop;
};

// How far the view can travel, and how far below the top of the content it begins.
struct Reach {
  float range = 0, fromTop = 0;
};

Reach ReachOf(const ScrollRect& scroll) {
  const SceneObject* content = scroll.content;
  if (!content) return {};
  const float range = content->size().y - scroll.sceneObject().size().y;
  if (range <= 0) return {};
  return {range, range * (1 - scroll.verticalNormalizedPosition())};
}

}  // namespace

REFLECT(KeptPlace) {}

void KeptPlace::Start() {
  const AppState& app = AppState::Current();
  key_ = {app.currentUsername, app.currentNodeId};
  const auto& places = Service<KeptPlaces>().fromTop;
  if (const auto place = places.find(key_); place != places.end() && place->second > 0) {
    toRestore_ = place->second;
  }
}

void KeptPlace::LateUpdate() {
  auto* scroll = sceneObject().GetComponent<ScrollRect>();
  if (!scroll) return;
  const Reach reach = ReachOf(*scroll);
  if (toRestore_) {
    // The learner has moved it first, or the page has grown long enough, or it will not.
    if (reach.fromTop > 0.5f || ++framesWaited_ > kFramesToFill) {
      toRestore_.reset();
    } else if (reach.range >= *toRestore_) {
      scroll->setVerticalNormalizedPosition(1 - *toRestore_ / reach.range);
      toRestore_.reset();
    }
    return;
  }
  Service<KeptPlaces>().fromTop[key_] = reach.fromTop;
}

}  // namespace VostDigital::TavioStudio::Sample
