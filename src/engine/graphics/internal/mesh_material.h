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

  // Without a texture, plain white. Materials that show the same texture share one upload.
  void SetTexture(const Texture* texture, QQuickWindow& window);
  QSGTexture* uploaded() const { return uploaded_.get(); }

  QSGMaterialType* type() const override;
  QSGMaterialShader* createShader(QSGRendererInterface::RenderMode mode) const override;
  int compare(const QSGMaterial* other) const override;

 private:
  std::shared_ptr<QSGTexture> uploaded_;
};

}  // namespace VostDigital
