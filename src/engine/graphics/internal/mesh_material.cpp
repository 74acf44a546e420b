/*
 * Gives Qt's renderer a material whose texture is one tile of a larger picture. SetTexture finds
 * or makes the upload and holds it; the renderer then groups materials by type() and compare(),
 * and MeshShader binds the upload when drawing. SetTexture must therefore have run before a
 * material is drawn, as the shader uses uploaded() without a null check.
 */
#include "engine/graphics/internal/mesh_material.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>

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

  // Fills the uniform block as the shaders must declare it: the matrix in bytes 0 to 63, the
  // opacity at 64. Returning true tells Qt that the data changed.
  bool updateUniformData(RenderState& state, QSGMaterial*, QSGMaterial*) override {
    constexpr std::size_t kMatrixSize = 16 * sizeof(float);
    const float opacity = state.opacity();
    char* uniforms = state.uniformData()->data();
    std::memcpy(uniforms, state.combinedMatrix().constData(), kMatrixSize);
    std::memcpy(uniforms + kMatrixSize, &opacity, sizeof opacity);
    return true;
  }

  // The texture's pixels reach the GPU only through the committed operations, so this must happen
  // before the draw that samples it.
  void updateSampledImage(RenderState& state, int, QSGTexture** texture, QSGMaterial* material,
                          QSGMaterial*) override {
    *texture = static_cast<MeshMaterial*>(material)->uploaded();
    (*texture)->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
  }
};

// `block` is that of the texture's tile, with a texel beyond it on each side where there is one.
std::shared_ptr<QSGTexture> Upload(const Texture* texture, RectInt block, QQuickWindow& window) {
  // One white pixel stands in for a missing texture or a null image, so that the vertex colours
  // show unaltered.
  QImage image(1, 1, QImage::Format_RGB32);
  image.fill(Qt::white);
  const bool whole = !texture || block == RectInt{0, 0, texture->width(), texture->height()};
  if (texture && !texture->image().isNull()) {
    // The block counts from the bottom and QImage from the top: in a texture 100 high, a block at
    // y = 10 of height 30 is copied from row 60.
    image = whole ? texture->image()
                  : texture->image().copy(block.x, texture->height() - block.y - block.height,
                                          block.width, block.height);
  }
  // A copy in the form that Qt uploads, so that the original can be painted on without being
  // copied.
  if (image.hasAlphaChannel()) image.convertTo(QImage::Format_RGBA8888_Premultiplied);

  // Only a texture uploaded whole gets mipmaps; a tile goes without, even if the texture asks for
  // them.
  const bool reduced = whole && texture && texture->hasMipChain;
  QQuickWindow::CreateTextureOptions options;
  options.setFlag(QQuickWindow::TextureHasMipmaps, reduced);
  std::shared_ptr<QSGTexture> uploaded(window.createTextureFromImage(image, options));
  uploaded->setFiltering(QSGTexture::Linear);
  uploaded->setMipmapFiltering(reduced ? QSGTexture::Linear : QSGTexture::None);
  return uploaded;
}

}  // namespace

RectInt MeshMaterial::UploadedBlock(const Texture& texture, Vector2Int tile) {
  const RectInt inner = texture.Tile(tile);
  // In a texture 100 wide, a tile at x = 40 of width 20 gives left 39 and width 22; one at x = 0
  // of width 40 has no neighbour on the left and gives 0 and 41.
  const int left = std::max(inner.x - 1, 0), bottom = std::max(inner.y - 1, 0);
  return {left, bottom, std::min(inner.x + inner.width + 1, texture.width()) - left,
          std::min(inner.y + inner.height + 1, texture.height()) - bottom};
}

void MeshMaterial::SetTexture(const Texture* texture, Vector2Int tile, QQuickWindow& window) {
  // By revision and place. The materials own the uploads, so none outlives its window.
  using Key = std::tuple<std::uint64_t, int, int, int, int>;
  // Each rendering thread has its own map, so no lock is needed. The weak pointers let an upload
  // go with the last material that holds it.
  thread_local std::map<Key, std::weak_ptr<QSGTexture>> uploads;

  const RectInt block = texture ? UploadedBlock(*texture, tile) : RectInt{};
  const Key key{texture ? texture->TileRevision(tile) : 0, block.x, block.y, block.width,
                block.height};
  auto known = uploads[key].lock();
  if (!known) {
    // The lookup above has just added an empty entry for this key, which counts as expired and is
    // erased too; the next line adds it again.
    std::erase_if(uploads, [](const auto& entry) { return entry.second.expired(); });
    uploads[key] = known = Upload(texture, block, window);
  }
  uploaded_ = std::move(known);
}

// Qt tells materials apart by this address, so it must be the same for every MeshMaterial. That
// also makes the cast in compare() valid.
QSGMaterialType* MeshMaterial::type() const {
  static QSGMaterialType type;
  return &type;
}

QSGMaterialShader* MeshMaterial::createShader(QSGRendererInterface::RenderMode) const {
  return new MeshShader;
}

// Orders by the upload's address; 0, for a shared upload, lets Qt merge the drawing.
int MeshMaterial::compare(const QSGMaterial* other) const {
  const auto order = uploaded_ <=> static_cast<const MeshMaterial*>(other)->uploaded_;
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace VostDigital
