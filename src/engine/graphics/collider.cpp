/*
 * Tests points against shapes: OverlapPoint brings a world point into local coordinates and takes
 * off the offset, then the shape's Contains decides.
 */
#include "engine/graphics/collider.h"

#include <QPolygonF>

#include "engine/reflection/reflect.h"
#include "engine/scene/scene_object.h"

namespace VostDigital {

REFLECT(Collider2D) { REFLECT_FIELD(offset); }
REFLECT(BoxCollider2D) { REFLECT_FIELD(size); }
REFLECT(CircleCollider2D) { REFLECT_FIELD(radius); }
REFLECT(PolygonCollider2D) { REFLECT_FIELD(points); }

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
  const auto local = sceneObject().WorldToLocal(worldPoint);
  // A point that has no local counterpart counts as a miss.
  return local && Contains(*local - offset);
}

bool BoxCollider2D::Contains(Vector2 point) const {
  // A size of 100 reaches from -50 to 50 around the offset.
  return Rect::Between(-size / 2, size / 2).Contains(point);
}

bool PolygonCollider2D::Contains(Vector2 point) const {
  QPolygonF polygon;
  for (const Vector2 corner : points) polygon.append({corner.x, corner.y});
  // Where the outline crosses itself, an area enclosed twice is outside.
  return polygon.containsPoint({point.x, point.y}, Qt::OddEvenFill);
}

}  // namespace VostDigital
