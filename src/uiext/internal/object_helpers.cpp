/*
 * Small operations on scene objects: tinting a whole subtree, testing a screen point against an
 * object's colliders, and centring an object in its parent.
 */
#include "uiext/internal/object_helpers.h"

#include <algorithm>

#include "engine/graphics/collider.h"
#include "engine/graphics/graphic.h"

namespace VostDigital::Libs::UIExtensions {

void TintAllUnder(const SceneObject* container, Color tint, float seconds) {
  if (!container) return;
  for (Graphic* graphic : container->GetComponentsInChildren<Graphic>(Inactive::Include)) {
    graphic->CrossFadeColor(tint, seconds);
  }
}

bool CollidersAllow(const SceneObject& object, Vector2 screenPoint) {
  const auto colliders = object.GetComponents<Collider2D>();
  // A point that WorldToLocal gives no result for is allowed, as is an object without colliders.
  return colliders.empty() || !object.WorldToLocal(screenPoint) ||
         std::ranges::any_of(colliders, [&](auto* c) { return c->OverlapPoint(screenPoint); });
}

void CenterInParent(SceneObject& object) {
  // With both anchors in one point the size delta is the size itself, so the current size is
  // passed as it is.
  object.setPlacement({.sizeDelta = object.size(),
                       .localScale = object.localScale(),
                       .localRotation = object.localRotation()});
}

}  // namespace VostDigital::Libs::UIExtensions
