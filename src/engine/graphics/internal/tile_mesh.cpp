/*
 * Extracts from a mesh the part that shows one tile of its texture. CutToTile drops triangles
 * wholly beyond one tile edge, copies those within all edges and has Cut trim the others, edge by
 * edge, into polygons that it splits into triangles. All tests and cuts use u and v over the whole
 * texture; they are converted to the upload's only as a vertex is written out.
 */
#include "engine/graphics/internal/tile_mesh.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/values/math.h"

namespace VostDigital {
namespace {

// Every value moves by the same t, so position, texture point and colour still belong together on
// the cut.
GpuVertex Between(const GpuVertex& a, const GpuVertex& b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.u, b.u, t), Lerp(a.v, b.v, t),
          Lerp(a.premultiplied, b.premultiplied, t)};
}

// One edge of the tile, in fractions of the texture: what lies beyond it is cut away.
struct Edge {
  bool alongU;
  float limit;
  // 1 for a lower bound, -1 for an upper one.
  float side;

  // Positive outside, zero on the edge, negative inside. For an upper limit of 0.5, u = 0.6 gives
  // -1 * (0.5 - 0.6) = 0.1, outside.
  float Beyond(const GpuVertex& vertex) const {
    return side * (limit - (alongU ? vertex.u : vertex.v));
  }
};

// Sutherland and Hodgman's: one edge at a time.
void Cut(std::vector<GpuVertex>& polygon, const Edge& edge) {
  std::vector<GpuVertex> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const GpuVertex& a = polygon[i];
    const GpuVertex& b = polygon[(i + 1) % polygon.size()];
    const float beyondA = edge.Beyond(a), beyondB = edge.Beyond(b);
    if (beyondA <= 0) kept.push_back(a);
    // Both tests are strict, so a corner lying on the edge is kept once and adds no crossing. The
    // signs differ, so the divisor is never zero: with a lower limit of 0.25, u from 0.1 to 0.5
    // gives t = 0.15 / 0.4 = 0.375, which is u = 0.25.
    if ((beyondA < 0 && beyondB > 0) || (beyondA > 0 && beyondB < 0)) {
      kept.push_back(Between(a, b, beyondA / (beyondA - beyondB)));
    }
  }
  polygon = std::move(kept);
}

}  // namespace

GpuMesh CutToTile(const GpuMesh& mesh, const TilePlace& place) {
  const Vector2 size{static_cast<float>(place.textureSize.x),
                     static_cast<float>(place.textureSize.y)};
  // The texture's own borders get no edge, so coordinates outside 0 to 1 fall to the border tiles.
  // A texture of a single tile has no edges, and its triangles are all kept whole.
  std::vector<Edge> edges;
  if (!place.first[0]) edges.push_back({true, place.tile.x / size.x, 1});
  if (!place.last[0]) edges.push_back({true, (place.tile.x + place.tile.width) / size.x, -1});
  if (!place.first[1]) edges.push_back({false, place.tile.y / size.y, 1});
  if (!place.last[1]) edges.push_back({false, (place.tile.y + place.tile.height) / size.y, -1});

  const RectInt upload = place.uploaded;
  const auto onUpload = [&](GpuVertex vertex) {
    // In a texture 100 wide with an upload at 39 of width 22, u = 0.5 becomes (50 - 39) / 22 =
    // 0.5.
    vertex.u = (vertex.u * size.x - upload.x) / upload.width;
    vertex.v = 1 - (vertex.v * size.y - upload.y) / upload.height;
    return vertex;
  };

  GpuMesh cut;
  constexpr auto kNone = std::numeric_limits<std::uint32_t>::max();
  // Maps each old index to its new one, so shared vertices are copied once and unused ones not at
  // all.
  std::vector<std::uint32_t> kept(mesh.vertices.size(), kNone);
  const auto keep = [&](std::uint32_t index) {
    if (kept[index] == kNone) {
      kept[index] = static_cast<std::uint32_t>(cut.vertices.size());
      cut.vertices.push_back(onUpload(mesh.vertices[index]));
    }
    cut.indices.push_back(kept[index]);
  };

  for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
    const std::array corners{mesh.indices[first], mesh.indices[first + 1], mesh.indices[first + 2]};
    const auto beyond = [&](const Edge& edge, auto matches) {
      return std::ranges::count_if(
          corners, [&](std::uint32_t index) { return matches(edge.Beyond(mesh.vertices[index])); });
    };
    const auto outside = [](float distance) { return distance > 0; };
    const auto inside = [](float distance) { return distance <= 0; };
    // A triangle can miss the tile without lying wholly beyond one edge; it passes this test, and
    // the cutting then leaves no polygon.
    if (std::ranges::any_of(edges, [&](const Edge& edge) { return beyond(edge, inside) == 0; })) {
      continue;
    }
    if (std::ranges::all_of(edges, [&](const Edge& edge) { return beyond(edge, outside) == 0; })) {
      for (const std::uint32_t index : corners) keep(index);
      continue;
    }

    std::vector<GpuVertex> polygon;
    for (const std::uint32_t index : corners) polygon.push_back(mesh.vertices[index]);
    for (const Edge& edge : edges) Cut(polygon, edge);
    const auto start = static_cast<std::uint32_t>(cut.vertices.size());
    for (const GpuVertex& vertex : polygon) cut.vertices.push_back(onUpload(vertex));
    // A triangle cut by straight edges stays convex, so a fan from its first corner fills it: 5
    // corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4). Fewer than three corners give none.
    for (std::uint32_t corner = 1; corner + 1 < polygon.size(); ++corner) {
      cut.indices.insert(cut.indices.end(), {start, start + corner, start + corner + 1});
    }
  }
  return cut;
}

}  // namespace VostDigital
