/*
 * Builds a rounded rectangle, or with invert the frame around a rounded hole, as a triangle mesh.
 * The constructor works out the rings once from the settings, and Emit can then write them for a
 * given rectangle and colour. Every ring has the same number of points in the same order, so that
 * point p of one ring joins point p of the next.
 */
#include "uiext/graphics/rounded_shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace VostDigital::Libs::UIExtensions {

namespace {

// How much of a stroke's width lies outside the shape's edge.
float OutsideShare(RoundedShape::StrokeAlign align) { return static_cast<float>(align) / 2; }

}  // namespace

RoundedShape::RoundedShape(const Settings& settings) : settings_(settings) {
  const float r = settings.radius, border = settings.border, fringe = settings.fringe;
  // A negative radius would throw the arc's points to the far side of its centre.
  const auto atLeastZero = [](float radius) { return std::max(radius, 0.0f); };
  const auto centreInset = [&](float by) { return settings.size / 2 - Vector2{r + by, r + by}; };

  if (settings.invert) {
    // The hole lies `border` inside the rectangle, and its fringe fades into the hole. The stroke
    // alignments play no part here.
    const Vector2 centre = centreInset(border);
    if (fringe > 0) AddRing(centre, atLeastZero(r - border - fringe) + border, 0);
    AddRing(centre, atLeastZero(r), 1);
    // The rectangle itself: arcs without a radius, so that each corner pairs with its arc.
    AddRing(settings.size / 2, 0, 1);
    return;
  }

  // An inside fringe moves the edge inwards to make room. With width 100, radius 10, fringe 2 and
  // no border, the centre is at 38, the edge at 48 and the fringe ends at 50.
  const Vector2 centre = centreInset(fringe * (1 - OutsideShare(settings.fringeAlign)));
  const float outwards = border * OutsideShare(settings.borderAlign);
  if (border > 0 && fringe > 0) AddRing(centre, atLeastZero(r - border - fringe) + outwards, 0);
  if (border > 0) AddRing(centre, atLeastZero(r - border) + outwards, 1);
  AddRing(centre, atLeastZero(r) + outwards, 1);
  if (fringe > 0) AddRing(centre, atLeastZero(r + fringe) + outwards, 0);
}

// The triangles count their vertices from 0, so the mesh must come in empty.
void RoundedShape::Emit(MeshBuilder& mesh, Rect rect, Color color) const {
  const auto addVertex = [&](Vector2 point, float alpha) {
    mesh.vertices.push_back({rect.center() + point,
                             ToColor32(color.WithAlpha(color.a * alpha)),
                             {point.x / rect.width + 0.5f, point.y / rect.height + 0.5f}});
  };
  for (const Ring& ring : rings_) {
    for (const Vector2 point : ring.points) addVertex(point, ring.alpha);
  }

  const auto count = static_cast<std::uint32_t>(rings_.front().points.size());
  for (std::uint32_t inner = 0, outer = count; outer < mesh.vertices.size();
       inner = outer, outer += count) {
    for (std::uint32_t p = 0; p + 1 < count; ++p) {
      mesh.AddTriangle(inner + p, inner + p + 1, outer + p + 1);
      mesh.AddTriangle(inner + p, outer + p, outer + p + 1);
    }
    // Closes the band between the last point and the first, which the loop leaves open.
    mesh.AddTriangle(inner, inner + count - 1, outer);
    mesh.AddTriangle(outer + count - 1, inner + count - 1, outer);
  }

  // A border leaves the middle open, and so does an inverted shape. Otherwise the first ring is
  // the edge itself, and a fan from the centre fills it.
  if (settings_.border > 0 || settings_.invert) return;
  const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
  addVertex({}, 1);
  for (std::uint32_t p = 0; p < count; ++p) mesh.AddTriangle(centre, p, (p + 1) % count);
}

void RoundedShape::AddRing(Vector2 cornerCentre, float radius, float alpha) {
  constexpr float kPi = std::numbers::pi_v<float>;
  const int n = settings_.pointsPerCorner;
  std::vector<Vector2> points(4 * n);
  for (int j = 0; j < n; ++j) {
    // Runs a quarter turn from the bottom end of the arc to its left end. The division needs at
    // least two points.
    const float angle = kPi + static_cast<float>(j) / static_cast<float>(n - 1) * kPi / 2;
    const Vector2 q = Vector2{std::sin(angle), std::cos(angle)} * radius - cornerCentre;
    points[j] = q;
    // The other corners are mirror images. Mirroring in one axis reverses the direction, so those
    // two are filled from their far ends to keep the ring in order.
    points[2 * n - 1 - j] = {q.x, -q.y};
    points[2 * n + j] = -q;
    points[4 * n - 1 - j] = {-q.x, q.y};
  }
  rings_.push_back({std::move(points), alpha});
}

}  // namespace VostDigital::Libs::UIExtensions
