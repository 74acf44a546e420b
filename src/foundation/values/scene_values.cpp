
/*
 * Reads text and file values from scene nodes, which hold them either bare or wrapped in a map
 * with one field.
 */
#include "foundation/values/binary_file.h"
#include "foundation/values/plain_text.h"

namespace VostDigital::TavioStudio {
namespace {

std::string ReadSoleField(const SceneNode& node, std::string_view key) {
  // The map must have this key and no other. Any other node is read as the scalar itself, and a
  // null becomes an empty text.
  const SceneNode* field = node.isMap() && node.items.size() == 1 ? node.Find(key) : nullptr;
  const SceneNode& text = field ? *field : node;
  return text.isNull() ? std::string() : text.AsScalar();
}

}  // namespace

void ReadSceneValue(const SceneNode& node, PlainText& value) {
  value = ReadSoleField(node, "value");
}

void ReadSceneValue(const SceneNode& node, BinaryFile& value) {
  value = ReadSoleField(node, "fileHash");
}

}  // namespace VostDigital::TavioStudio
