#pragma once

#include <string>

#include "engine/reflection/scene_node.h"
#include "foundation/values/text_value.h"

namespace VostDigital::TavioStudio {

// A file of the platform's store, named by its hash.
struct BinaryFile : TextValue<BinaryFile> {
  using TextValue::TextValue;

  // Whether it is in the local store.
  static bool Exists(const BinaryFile& file);

  // All four are empty without a hash. The paths have no extension, so they do not suit a video.
  std::string GetFileServerPersistentDataPath(bool includeFilePrefix) const;
  std::string GetFileServerPackedAssetsPath(bool includeFilePrefix) const;
  std::string GetPlayerGetDownloadURL() const;
  std::string GetPlayerGetStreamURL() const;
};

struct PDFFile : BinaryFile {
  using BinaryFile::BinaryFile;
};

struct XLSXFile : BinaryFile {
  using BinaryFile::BinaryFile;
};

struct ZIPFile : BinaryFile {
  using BinaryFile::BinaryFile;
};

// The hash itself, or {fileHash: hash}.
void ReadSceneValue(const SceneNode& node, BinaryFile& value);

}  // namespace VostDigital::TavioStudio
