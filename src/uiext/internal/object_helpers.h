#pragma once

#include "engine/scene/scene_object.h"
#include "engine/values/color.h"

namespace VostDigital::Libs::UIExtensions {

// Cross-fades the tint of every graphic at and below `container`, which may be null.
void TintAllUnder(const SceneObject* container, Color tint, float seconds);

// False only when the object has colliders and none of them holds the point.
bool CollidersAllow(const SceneObject& object, Vector2 screenPoint);

// Anchors and pivot in the middle; size, scale and rotation stay.
void CenterInParent(SceneObject& object);

}  // namespace VostDigital::Libs::UIExtensions
