#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/values/color.h"
#include "engine/values/rect.h"

namespace VostDigital {

// As the renderer takes it: y downwards in the item, and colours premultiplied.
struct GpuVertex {
  float x, y, u, v;
  Color32 premultiplied;
};

struct GpuMesh {
  std::vector<GpuVertex> vertices;
  std::vector<std::uint32_t> indices;
};

// Where one tile of a texture lies, in texels from the bottom left.
struct TilePlace {
  Vector2Int textureSize;
  // The tile's own texels. A side on the texture's edge reaches on for ever, as a texture clamped
  // at its edges does: `first` and `last` say which, along x and along y.
  RectInt tile;
  bool first[2], last[2];
  // What its upload holds, a little more than the tile.
  RectInt uploaded;
};

// The part of `mesh`, whose u and v run upwards over the whole texture, that falls on `place`'s
// tile, with u and v over its upload, v downwards. Triangles cut by the tile's edges are cut into
// smaller ones; those wholly inside keep their shared vertices.
GpuMesh CutToTile(const GpuMesh& mesh, const TilePlace& place);

}  // namespace VostDigital
