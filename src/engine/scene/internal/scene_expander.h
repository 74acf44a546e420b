#pragma once

#include "engine/reflection/scene_node.h"
#include "engine/scene/scene_library.h"

namespace VostDigital {

// Write out everything in a scene file that stands for something else: `use` with its `with` and
// `set`, `$` values and `<<` merges. Both throw SceneError.
SceneNode ExpandScene(const SceneNode& objects, SceneLibrary& library);
SceneNode ExpandWidget(const SceneNode& widget, SceneLibrary& library);

}  // namespace VostDigital
