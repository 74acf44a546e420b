#pragma once

#include "engine/reflection/scene_node.h"
#include "engine/scene/scene_object.h"

namespace VostDigital {

// Reads an object's `rect`. Without one the object fills its parent.
SceneObject::Placement ReadPlacement(const SceneNode* rect);

}  // namespace VostDigital
