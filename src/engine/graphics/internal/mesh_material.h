#pragma once

#include <memory>

#include <QSGMaterial>

#include "engine/graphics/texture.h"

class QQuickWindow;
class QSGTexture;

namespace VostDigital {

// A texture times the vertex colours. It belongs to the thread that renders.
class MeshMaterial final : public QSGMaterial {
 public:
  MeshMaterial() { setFlag(Blending); }

  // Without a texture, plain white. Materials that show the same tile of the same texture share one
  // upload, and a tile that has not changed is not sent again.
  void SetTexture(const Texture* texture, Vector2Int tile, QQuickWindow& window);
  QSGTexture* uploaded() const { return uploaded_.get(); }
  // The texels that a tile's upload holds: the tile, and one more on each side where there is one,
  // so that neighbouring tiles blend where they meet as one picture would.
  static RectInt UploadedBlock(const Texture& texture, Vector2Int tile);

  QSGMaterialType* type() const override;
  QSGMaterialShader* createShader(QSGRendererInterface::RenderMode mode) const override;
  int compare(const QSGMaterial* other) const override;

 private:
  std::shared_ptr<QSGTexture> uploaded_;
};

}  // namespace VostDigital
