/*
 * Turns a graphic's mesh into Qt scene graph nodes. SetMesh and SetLook only store their values
 * and ask for an update; Qt later calls updatePaintNode, which reads them. That step converts the
 * mesh to item coordinates, cuts it along the texture's tiles and fills one child node for each
 * tile with something to show, reusing the nodes of the previous call.
 */
#include "engine/graphics/internal/mesh_item.h"

#include <algorithm>
#include <utility>

#include <QSGGeometryNode>

#include "engine/graphics/internal/mesh_material.h"
#include "engine/graphics/internal/tile_mesh.h"

namespace VostDigital {
namespace {

const QSGGeometry::AttributeSet& VertexLayout() {
  using Attribute = QSGGeometry::Attribute;
  static const Attribute kAttributes[] = {
      Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType,
                                         QSGGeometry::PositionAttribute),
      Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType,
                                         QSGGeometry::TexCoordAttribute),
      Attribute::createWithAttributeType(2, 4, QSGGeometry::UnsignedByteType,
                                         QSGGeometry::ColorAttribute)};
  // Qt lays the attributes out one after another, so they must follow the order of GpuVertex: x
  // and y, then u and v, then the colour bytes.
  static const QSGGeometry::AttributeSet kLayout{3, sizeof(GpuVertex), kAttributes};
  return kLayout;
}

// Qt merges only meshes with 16-bit indices into one drawing call.
constexpr std::size_t kMostVertices = 65'535;

// Geometry and material are members and no ownership flags are set, so they go with the node and
// Qt does not delete them separately.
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
  // updatePaintNode indexes by these values unchecked and narrows them to 16 bits, so one bad
  // index, or too many vertices, empties the whole mesh. With 4 vertices the highest index
  // accepted is 3.
  const bool sound = count <= kMostVertices &&
                     std::ranges::all_of(mesh.indices, [count](auto i) { return i < count; });
  mesh_ = sound ? std::move(mesh) : MeshBuilder();
  rect_ = rect;
  update();
}

void MeshItem::SetLook(std::shared_ptr<Texture> texture, Color tint) {
  const std::uint64_t revision = texture ? texture->revision() : 0;
  // Revisions are compared, not pointers, so the same texture object passes again once its
  // revision has moved on; 0 stands for no texture.
  if (revision == revision_ && tint == tint_) return;
  texture_ = std::move(texture);
  revision_ = revision;
  tint_ = tint;
  update();
}

QSGNode* MeshItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  // What is there only to be touched costs no drawing.
  const auto shows = [](const MeshBuilder::Vertex& vertex) { return vertex.color.a > 0; };
  // An empty mesh ends here too, since none_of holds for no vertices. Qt leaves the deletion of
  // the old node to this method when it returns null.
  if (tint_.a <= 0 || std::ranges::none_of(mesh_.vertices, shows)) {
    delete old;
    return nullptr;
  }

  GpuMesh whole;
  whole.indices = mesh_.indices;
  for (const MeshBuilder::Vertex& vertex : mesh_.vertices) {
    const Color color = ToColor(vertex.color) * tint_;
    // Flips y about the rectangle's top: with the top at 100, a vertex at 30 lands at 70. The
    // colour is multiplied by its alpha, which is then put back: (1, 0.5, 0, 0.5) becomes (0.5,
    // 0.25, 0, 0.5).
    whole.vertices.push_back({vertex.position.x - rect_.x, rect_.max().y - vertex.position.y,
                              vertex.uv.x, vertex.uv.y,
                              ToColor32((color * Clamp01(color.a)).WithAlpha(color.a))});
  }

  // One node for each tile that the mesh covers.
  QSGNode* tiles = old ? old : new QSGNode;
  QSGNode* next = tiles->firstChild();
  const Vector2Int count = texture_ ? texture_->tileCount() : Vector2Int{1, 1};
  const Vector2Int size =
      texture_ ? Vector2Int{texture_->width(), texture_->height()} : Vector2Int{1, 1};
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Vector2Int tile{column, row};
      const TilePlace place{
          size,
          texture_ ? texture_->Tile(tile) : RectInt{0, 0, 1, 1},
          {column == 0, row == 0},
          {column == count.x - 1, row == count.y - 1},
          texture_ ? MeshMaterial::UploadedBlock(*texture_, tile) : RectInt{0, 0, 1, 1}};
      const GpuMesh cut = CutToTile(whole, place);
      // Cutting adds vertices, so the limit is checked again. A skipped tile does not advance
      // `next`, which leaves that node for the following tile.
      if (cut.indices.empty() || cut.vertices.size() > kMostVertices) continue;

      // The cast holds because only MeshNodes are ever appended to `tiles`.
      auto* node = static_cast<MeshNode*>(next);
      if (!node) tiles->appendChildNode(node = new MeshNode);
      next = node->nextSibling();
      node->triangles.allocate(static_cast<int>(cut.vertices.size()),
                               static_cast<int>(cut.indices.size()));
      std::ranges::copy(cut.indices, node->triangles.indexDataAsUShort());
      std::ranges::copy(cut.vertices, static_cast<GpuVertex*>(node->triangles.vertexData()));
      node->look.SetTexture(texture_.get(), tile, *window());
      // The buffers were changed in place, which the renderer does not notice unless it is told.
      node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    }
  }
  // Nodes beyond those needed now are left from a call that filled more tiles. The sibling is read
  // before the removal, which breaks the link.
  while (next) {
    QSGNode* unused = std::exchange(next, next->nextSibling());
    tiles->removeChildNode(unused);
    delete unused;
  }
  return tiles;
}

}  // namespace VostDigital
