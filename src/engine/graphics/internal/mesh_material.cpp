#include "engine/graphics/internal/mesh_material.h"

#include <cstring>
#include <map>

#include <QQuickWindow>
#include <QSGMaterialShader>
#include <QSGTexture>

namespace VostDigital {
namespace {

class MeshShader final : public QSGMaterialShader {
 public:
  MeshShader() {
    setShaderFileName(VertexStage, QStringLiteral(":/shaders/mesh.vert.qsb"));
    setShaderFileName(FragmentStage, QStringLiteral(":/shaders/mesh.frag.qsb"));
  }

  bool updateUniformData(RenderState& state, QSGMaterial*, QSGMaterial*) override {
    constexpr std::size_t kMatrixSize = 16 * sizeof(float);
    const float opacity = state.opacity();
    char* uniforms = state.uniformData()->data();
    std::memcpy(uniforms, state.combinedMatrix().constData(), kMatrixSize);
    std::memcpy(uniforms + kMatrixSize, &opacity, sizeof opacity);
    return true;
  }

  void updateSampledImage(RenderState& state, int, QSGTexture** texture, QSGMaterial* material,
                          QSGMaterial*) override {
    *texture = static_cast<MeshMaterial*>(material)->uploaded();
    (*texture)->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
  }
};

std::shared_ptr<QSGTexture> Upload(const Texture* texture, QQuickWindow& window) {
  QImage image(1, 1, QImage::Format_RGB32);
  image.fill(Qt::white);
  if (texture && !texture->image().isNull()) image = texture->image();
  // A copy in the form that Qt uploads, so that the original can be painted on without being
  // copied.
  if (image.hasAlphaChannel()) image.convertTo(QImage::Format_RGBA8888_Premultiplied);

  const bool reduced = texture && texture->hasMipChain;
  QQuickWindow::CreateTextureOptions options;
  options.setFlag(QQuickWindow::TextureHasMipmaps, reduced);
  std::shared_ptr<QSGTexture> uploaded(window.createTextureFromImage(image, options));
  uploaded->setFiltering(QSGTexture::Linear);
  uploaded->setMipmapFiltering(reduced ? QSGTexture::Linear : QSGTexture::None);
  return uploaded;
}

}  // namespace

void MeshMaterial::SetTexture(const Texture* texture, QQuickWindow& window) {
  // By revision. The materials own the uploads, so none outlives its window.
  thread_local std::map<std::uint64_t, std::weak_ptr<QSGTexture>> uploads;

  const std::uint64_t revision = texture ? texture->revision() : 0;
  auto known = uploads[revision].lock();
  if (!known) {
    std::erase_if(uploads, [](const auto& entry) { return entry.second.expired(); });
    uploads[revision] = known = Upload(texture, window);
  }
  uploaded_ = std::move(known);
}

QSGMaterialType* MeshMaterial::type() const {
  static QSGMaterialType type;
  return &type;
}

QSGMaterialShader* MeshMaterial::createShader(QSGRendererInterface::RenderMode) const {
  return new MeshShader;
}

int MeshMaterial::compare(const QSGMaterial* other) const {
  const auto order = uploaded_ <=> static_cast<const MeshMaterial*>(other)->uploaded_;
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace VostDigital
