/*
 * Registers the data of meshes, their holders and materials with reflection, and has no other
 * logic.
 */
#include "engine/graphics/mesh_holder.h"

#include "engine/reflection/reflect.h"

namespace VostDigital {

REFLECT(Mesh) {
  REFLECT_FIELD(vertices);
  REFLECT_FIELD(normals);
  REFLECT_FIELD(subMeshes);
}

REFLECT(MeshHolder) { REFLECT_FIELD(mesh); }

REFLECT(Material) { REFLECT_FIELD(mainTexture); }

}  // namespace VostDigital
