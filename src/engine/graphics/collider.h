/*
 * Declares the shapes for hit tests, where the base class handles the coordinates and each
 * subclass supplies only the private Contains.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/values/vector.h"

namespace VostDigital {

// A shape in its object's local coordinates.
class Collider2D : public Component {
  REFLECTED(Collider2D, Component)

 public:
  Vector2 offset;

  bool OverlapPoint(Vector2 worldPoint) const;

 private:
  // The offset is already taken off `point`, so a shape tests around its own origin.
  virtual bool Contains(Vector2 point) const = 0;
};

class BoxCollider2D : public Collider2D {
  REFLECTED(BoxCollider2D, Collider2D)

 public:
  Vector2 size{100, 100};

 private:
  bool Contains(Vector2 point) const override;
};

class CircleCollider2D : public Collider2D {
  REFLECTED(CircleCollider2D, Collider2D)

 public:
  float radius = 50;

 private:
  // The edge counts as inside: (30, 40) has a magnitude of 50 and hits the default radius.
  bool Contains(Vector2 point) const override { return point.magnitude() <= radius; }
};

class PolygonCollider2D : public Collider2D {
  REFLECTED(PolygonCollider2D, Collider2D)

 public:
  // Corners in the order of the outline, which closes from the last to the first.
  std::vector<Vector2> points;

 private:
  bool Contains(Vector2 point) const override;
};

}  // namespace VostDigital
