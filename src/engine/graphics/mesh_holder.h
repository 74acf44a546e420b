#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/reflection/reflected.h"
#include "engine/scene/component.h"

// Solid shapes and their surfaces. Components can keep and change them; the stage draws only what
// lies on a canvas.

namespace VostDigital {

struct Mesh {
  REFLECTED_RECORD(Mesh)
  std::vector<Vector3> vertices, normals;
  // For each sub-mesh, three indices a triangle.
  std::vector<std::vector<int>> subMeshes;
};

class MeshHolder : public Component {
  REFLECTED(MeshHolder, Component)

 public:
  Mesh mesh;
};

class Material : public Component {
  REFLECTED(Material, Component)

 public:
  std::shared_ptr<Texture> mainTexture;
};

}  // namespace VostDigital
