/*
 * Blends two colours along a line across the bounding box of a mesh and multiplies them into the
 * vertex colours. The setters mark the vertices dirty so that the mesh is built again with the new
 * colour.
 */
#include "uiext/graphics/gradient_graphic.h"

#include <algorithm>
#include <utility>

#include "engine/reflection/reflect.h"

namespace VostDigital::Libs::UIExtensions {

REFLECT(GradientGraphic) {
  REFLECT_FIELD(direction);
  type.Property("colorA", &Self::colorA, OverloadOf<Color>::Pick(&Self::SetColorA));
  type.Property("colorB", &Self::colorB, OverloadOf<Color>::Pick(&Self::SetColorB));
  REFLECT_OVERLOAD(SetColorA, Color);
  REFLECT_OVERLOAD(SetColorB, Color);
  REFLECT_OVERLOAD(SetColorA, const std::string&);
  REFLECT_OVERLOAD(SetColorB, const std::string&);
}

void GradientGraphic::SetColorA(Color color) {
  colorA_ = color;
  SetVerticesDirty();
}

void GradientGraphic::SetColorB(Color color) {
  colorB_ = color;
  SetVerticesDirty();
}

void GradientGraphic::ModifyMesh(MeshBuilder& mesh) {
  // The bounds start from the first vertex, which an empty mesh does not have.
  if (mesh.vertices.empty()) return;
  Vector2 min = mesh.vertices.front().position, max = min;
  for (const MeshBuilder::Vertex& vertex : mesh.vertices) {
    min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
    max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
  }

  // From the top right to the bottom left, which is already the antidiagonal; the other directions
  // are derived from it.
  Vector2 start = max, end = min;
  if (direction == Direction::Vertical) start.x = end.x = 0;
  if (direction == Direction::Horizontal) start.y = end.y = 0;
  if (direction == Direction::Horizontal || direction == Direction::Diagonal)
    std::swap(start.x, end.x);

  const Vector2 run = end - start;
  for (MeshBuilder::Vertex& vertex : mesh.vertices) {
    // Projects the vertex onto the line. In a vertical blend over heights 100 to 0, a vertex at 75
    // gives 2500 of 10000, so 0.25.
    const float along = InverseLerp(0, Dot(run, run), Dot(vertex.position - start, run));
    vertex.color = ToColor32(ToColor(vertex.color) * Lerp(colorA_, colorB_, along));
  }
}

}  // namespace VostDigital::Libs::UIExtensions
