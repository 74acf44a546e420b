#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/values/color.h"
#include "engine/values/rect.h"

class QImage;

namespace VostDigital {

struct SceneNode;

// A picture in memory, 8 bits a channel, shared by std::shared_ptr. Pixel arrays and blocks count
// rows from the bottom. Changes reach the screen with Apply. Pixels of four megabytes or more that
// it lets go of, when it goes or its picture is replaced, are freed beside the frame loop.
class Texture {
 public:
  static constexpr int kTileSide = 256;

  std::string name;
  // Smaller versions are made for drawing it reduced. Worth it unless it changes often.
  bool hasMipChain = false;
  // Sent to the screen in tiles of kTileSide, so that applying a block sends only the tiles that it
  // touches: for a large picture that changes a little at a time. Tiles have no mip chain.
  bool tiled = false;
  Event<> applied;

  // Transparent.
  Texture(int width, int height);
  explicit Texture(QImage image);
  ~Texture();

  // From the bytes of a picture file, turned upright; null when they are not one.
  static std::shared_ptr<Texture> Decode(std::string_view bytes);
  std::string EncodeToJPG(int quality = 75) const;
  std::string EncodeToPNG() const;

  int width() const;
  int height() const;
  bool isReadable() const { return readable_; }

  // These throw for a texture that is not readable, a block that is not inside it, or a wrong
  // number of pixels.
  std::span<Color32> Row(int y);
  std::vector<Color> GetPixels() { return GetPixels({0, 0, width(), height()}); }
  std::vector<Color> GetPixels(RectInt block);
  void SetPixels(std::span<const Color> pixels) { SetPixels({0, 0, width(), height()}, pixels); }
  void SetPixels(RectInt block, std::span<const Color> pixels);

  // Leaves it transparent.
  void Resize(int width, int height);
  void Apply(bool makeNoLongerReadable = false);
  // Only `changed` differs; on a texture that is not tiled, the same as Apply().
  void Apply(RectInt changed);

  // Counted from the bottom left. A texture that is not tiled is one tile.
  Vector2Int tileCount() const;
  RectInt Tile(Vector2Int tile) const;
  // Differs between any two states of any two tiles.
  std::uint64_t TileRevision(Vector2Int tile) const;

  // As Qt has it, top row first. Setting it applies it.
  const QImage& image() const { return *image_; }
  void setImage(QImage image);
  // Differs between any two states of any two textures.
  std::uint64_t revision() const { return revision_; }

 private:
  void RequireInside(RectInt block) const;

  std::unique_ptr<QImage> image_;
  std::uint64_t revision_ = 0;
  // Row by row from the bottom, once a tiled texture has been applied whole.
  std::vector<std::uint64_t> tileRevisions_;
  bool readable_ = true;
};

// A part of a texture. Shared by std::shared_ptr.
struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  // In pixels.
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};

  // The whole texture, under its name.
  static std::shared_ptr<Sprite> Of(std::shared_ptr<Texture> texture);
  // `rect` as fractions of the texture.
  Rect uvRect() const;
};

// In a scene file both are the path of a picture beside the scenes.
void ReadSceneValue(const SceneNode& node, std::shared_ptr<Texture>& value);
void ReadSceneValue(const SceneNode& node, std::shared_ptr<Sprite>& value);

}  // namespace VostDigital
