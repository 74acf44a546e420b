#pragma once

#include <cstdint>
#include <memory>

#include <QQuickItem>

#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/texture.h"

namespace VostDigital {

// Draws one graphic's mesh inside its object's item, under the children.
class MeshItem final : public QQuickItem {
 public:
  explicit MeshItem(QQuickItem& objectItem);

  // `rect` is the object's, in the mesh's coordinates.
  void SetMesh(MeshBuilder mesh, Rect rect);
  void SetLook(std::shared_ptr<Texture> texture, Color tint);

 private:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

  MeshBuilder mesh_;
  Rect rect_;
  Color tint_;
  std::shared_ptr<Texture> texture_;
  std::uint64_t revision_ = 0;
};

}  // namespace VostDigital
