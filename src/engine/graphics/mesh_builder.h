#pragma once

#include <cstdint>
#include <vector>

#include "engine/values/color.h"
#include "engine/values/rect.h"

namespace VostDigital {

// The triangles of a graphic, in its object's local coordinates.
struct MeshBuilder {
  struct Vertex {
    Vector2 position;
    Color32 color;
    // (0, 0) is the texture's bottom-left corner.
    Vector2 uv;
  };

  std::vector<Vertex> vertices;
  // Three for each triangle.
  std::vector<std::uint32_t> indices;

  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
  }

  // Bottom-left, top-left, top-right, bottom-right.
  void AddQuad(Rect rect, Color32 color, Rect uv = {0, 0, 1, 1}) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vector2 corner : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
      vertices.push_back({rect.PointAt(corner), color, uv.PointAt(corner)});
    }
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
  }
};

}  // namespace VostDigital
