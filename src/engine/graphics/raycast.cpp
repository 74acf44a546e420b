/*
 * Finds the graphics under a screen point. RaycastAll takes the canvases back to front, and
 * CollectHits descends through each, carrying the point into every object's own coordinates. A
 * parent is added before its children and earlier children before later ones, so reversing the
 * list puts the frontmost first, where FrontmostAt takes it.
 */
#include "engine/graphics/raycast.h"

#include <algorithm>

#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/mask.h"

namespace VostDigital {
namespace {

template <class T>
T* EnabledComponent(const SceneObject& object) {
  T* component = object.GetComponent<T>();
  return component && component->enabled() ? component : nullptr;
}

// `outer` is the point in the coordinates of the object's parent.
void CollectHits(const SceneObject& object, Vector2 outer, Vector2 screenPoint,
                 std::vector<Graphic*>& hits) {
  const auto local =
      Affine::From(object.localPosition(), object.localRotation(), object.localScale())
          .Unmap(outer);
  // Without a local point, the children cannot be placed either, so the whole branch is left out.
  if (!local) return;
  const bool inside = object.rect().Contains(*local);
  // Children may reach beyond their parent's rectangle, so a point outside still goes down to them
  // unless an enabled mask cuts them off.
  if (!inside && (object.children().empty() || EnabledComponent<Mask>(object))) return;
  if (auto* group = EnabledComponent<CanvasGroup>(object); group && !group->blocksRaycasts) return;

  auto* graphic = inside ? EnabledComponent<Graphic>(object) : nullptr;
  // The graphic's own test comes last and takes the screen point, not the local one.
  if (graphic && graphic->raycastTarget && graphic->IsRaycastLocationValid(screenPoint)) {
    hits.push_back(graphic);
  }
  for (const SceneObject* child : object.children()) {
    if (child->activeSelf() && !child->isScreenRoot())
      CollectHits(*child, *local, screenPoint, hits);
  }
}

}  // namespace

std::vector<Graphic*> RaycastAll(Vector2 screenPoint) {
  std::vector<Graphic*> hits;
  for (const Canvas* canvas : Canvas::BackToFront()) {
    // The canvas's object has screen coordinates as its outer ones, so the same point is passed
    // twice.
    CollectHits(canvas->sceneObject(), screenPoint, screenPoint, hits);
  }
  std::ranges::reverse(hits);
  return hits;
}

SceneObject* FrontmostAt(Vector2 screenPoint) {
  const std::vector<Graphic*> hits = RaycastAll(screenPoint);
  return hits.empty() ? nullptr : &hits.front()->sceneObject();
}

}  // namespace VostDigital
