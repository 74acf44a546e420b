#pragma once

#include <ranges>
#include <utility>

#include "engine/scene/scene_object.h"

namespace VostDigital::TavioStudio::ExtensionUtils {

// Leaves out the components of objects that survive scene loads. Each is tested when it is reached.
template <class Components>
auto FilterActiveSceneComponents(Components&& source) {
  return std::forward<Components>(source) | std::views::filter([](const auto& component) {
           return component->sceneObject().isInActiveScene();
         });
}

}  // namespace VostDigital::TavioStudio::ExtensionUtils
