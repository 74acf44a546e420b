#include "engine/graphics/internal/mesh_item.h"

#include <algorithm>
#include <utility>

#include <QSGGeometryNode>

#include "engine/graphics/internal/mesh_material.h"

namespace VostDigital {
namespace {

struct GpuVertex {
  float x, y, u, v;
  Color32 premultiplied;
};

const QSGGeometry::AttributeSet& VertexLayout() {
  using Attribute = QSGGeometry::Attribute;
  static const Attribute kAttributes[] = {
      Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType,
                                         QSGGeometry::PositionAttribute),
      Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType,
                                         QSGGeometry::TexCoordAttribute),
      Attribute::createWithAttributeType(2, 4, QSGGeometry::UnsignedByteType,
                                         QSGGeometry::ColorAttribute)};
  static const QSGGeometry::AttributeSet kLayout{3, sizeof(GpuVertex), kAttributes};
  return kLayout;
}

// Qt merges only meshes with 16-bit indices into one drawing call.
constexpr std::size_t kMostVertices = 65'535;

struct MeshNode final : QSGGeometryNode {
  MeshNode() {
    triangles.setDrawingMode(QSGGeometry::DrawTriangles);
    setGeometry(&triangles);
    setMaterial(&look);
  }

  QSGGeometry triangles{VertexLayout(), 0};
  MeshMaterial look;
};

}  // namespace

MeshItem::MeshItem(QQuickItem& objectItem) {
  setFlag(ItemHasContents);
  setZ(-1);
  setParentItem(&objectItem);
}

void MeshItem::SetMesh(MeshBuilder mesh, Rect rect) {
  const std::size_t count = mesh.vertices.size();
  const bool sound = count <= kMostVertices &&
                     std::ranges::all_of(mesh.indices, [count](auto i) { return i < count; });
  mesh_ = sound ? std::move(mesh) : MeshBuilder();
  rect_ = rect;
  update();
}

void MeshItem::SetLook(std::shared_ptr<Texture> texture, Color tint) {
  const std::uint64_t revision = texture ? texture->revision() : 0;
  if (revision == revision_ && tint == tint_) return;
  texture_ = std::move(texture);
  revision_ = revision;
  tint_ = tint;
  update();
}

QSGNode* MeshItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  // What is there only to be touched costs no drawing.
  const auto shows = [](const MeshBuilder::Vertex& vertex) { return vertex.color.a > 0; };
  if (tint_.a <= 0 || std::ranges::none_of(mesh_.vertices, shows)) {
    delete old;
    return nullptr;
  }

  auto* node = old ? static_cast<MeshNode*>(old) : new MeshNode;
  node->triangles.allocate(static_cast<int>(mesh_.vertices.size()),
                           static_cast<int>(mesh_.indices.size()));
  std::ranges::copy(mesh_.indices, node->triangles.indexDataAsUShort());
  auto* out = static_cast<GpuVertex*>(node->triangles.vertexData());
  for (const MeshBuilder::Vertex& vertex : mesh_.vertices) {
    const Color color = ToColor(vertex.color) * tint_;
    *out++ = {vertex.position.x - rect_.x, rect_.max().y - vertex.position.y, vertex.uv.x,
              1 - vertex.uv.y, ToColor32((color * Clamp01(color.a)).WithAlpha(color.a))};
  }
  node->look.SetTexture(texture_.get(), *window());
  node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
  return node;
}

}  // namespace VostDigital
