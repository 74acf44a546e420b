#pragma once

#include <vector>

#include "engine/graphics/graphic.h"

namespace VostDigital {

// The graphics that can be touched at a point of the screen, the frontmost first.
std::vector<Graphic*> RaycastAll(Vector2 screenPoint);
// The object of the first of them, or null.
SceneObject* FrontmostAt(Vector2 screenPoint);

}  // namespace VostDigital
