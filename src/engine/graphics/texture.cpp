/*
 * Keeps a picture as a QImage, numbers its states so that users can tell when their copy is out of
 * date, and loads pictures named in scene files. Pixel edits go through Row, which turns bottom-up
 * rows into Qt's top-down ones, and stay unannounced until Apply gives out a new revision and
 * raises applied. Resize and setImage discard the tile revisions, which a whole Apply fills again.
 * Scene values look for a picture still in use before they decode the file.
 */
#include "engine/graphics/texture.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <stdexcept>
#include <utility>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <fmt/format.h>

#include "engine/core/background_work.h"
#include "engine/core/large_buffers.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_library.h"

namespace VostDigital {
namespace {

// The layout of Color32.
constexpr auto kPixelFormat = QImage::Format_RGBA8888;

// Pictures may be decoded on other threads.
std::uint64_t NewRevision() {
  // One counter serves all textures, so equal revisions cannot come from two of them. The first
  // number given out is 1.
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

QImage Transparent(int width, int height) {
  QImage image(width, height, kPixelFormat);
  // A new QImage's pixels are uninitialized.
  image.fill(Qt::transparent);
  return image;
}

std::string Encode(const QImage& image, const char* format, int quality) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, quality);
  return buffer.data().toStdString();
}

// Freeing a large picture's pixels unmaps them, which would hold the frame up; a page that
// unloads may free ten of 16 MB at once.
void LetGo(QImage image) {
  // A smaller picture is freed here, when the parameter goes. QImage shares its pixels, so they
  // live on if another copy still holds them.
  if (image.sizeInBytes() >= static_cast<qsizetype>(kLargeBuffer)) {
    ReleaseInBackground(std::make_shared<QImage>(std::move(image)));
  }
}

// Scenes that show the same picture at the same time share it.
struct ScenePictures : std::map<std::string, std::weak_ptr<Texture>> {};

}  // namespace

Texture::Texture(int width, int height) : Texture(Transparent(width, height)) {}

Texture::Texture(QImage image)
    : image_(std::make_unique<QImage>(std::move(image))), revision_(NewRevision()) {}

Texture::~Texture() { LetGo(std::move(*image_)); }

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
  // Wraps the caller's bytes without copying. They need to last only until read() returns.
  QByteArray data = QByteArray::fromRawData(bytes.data(), std::ssize(bytes));
  QBuffer buffer(&data);
  QImageReader reader(&buffer);
  reader.setAutoTransform(true);
  QImage image = reader.read();
  if (image.isNull()) return nullptr;

  auto texture = std::make_shared<Texture>(std::move(image));
  texture->hasMipChain = true;
  return texture;
}

std::string Texture::EncodeToJPG(int quality) const {
  // The format has no transparency, and what lies under transparent pixels is arbitrary.
  QImage flat(image_->size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  // The temporary painter ends with this statement, so the drawing is finished before the picture
  // is encoded. A null picture gives a null `flat`, which is not painted on.
  if (!flat.isNull()) QPainter(&flat).drawImage(0, 0, *image_);
  return Encode(flat, "JPG", quality);
}

// A quality of -1 leaves the choice to Qt; PNG loses no detail either way.
std::string Texture::EncodeToPNG() const { return Encode(*image_, "PNG", -1); }

int Texture::width() const { return image_->width(); }

int Texture::height() const { return image_->height(); }

std::span<Color32> Texture::Row(int y) {
  RequireInside({0, y, width(), 1});
  if (image_->format() != kPixelFormat) image_->convertTo(kPixelFormat);
  return {reinterpret_cast<Color32*>(image_->scanLine(height() - 1 - y)),
          static_cast<std::size_t>(width())};
}

std::vector<Color> Texture::GetPixels(RectInt block) {
  RequireInside(block);
  // Widened before multiplying, so that the count is not computed as an int.
  std::vector<Color> pixels(static_cast<std::size_t>(block.width) * block.height);
  auto next = pixels.begin();
  for (int y = block.y; y < block.y + block.height; ++y) {
    next = std::ranges::transform(Row(y).subspan(block.x, block.width), next, ToColor).out;
  }
  return pixels;
}

// Both checks come before the first write, so a refused call leaves the picture as it was. The
// span is cut from the front by one row at a time, the bottom row first.
void Texture::SetPixels(RectInt block, std::span<const Color> pixels) {
  RequireInside(block);
  if (pixels.size() != static_cast<std::size_t>(block.width) * block.height) {
    throw std::invalid_argument("The pixels do not fill the block.");
  }
  for (int y = block.y; y < block.y + block.height; ++y) {
    std::ranges::transform(pixels.first(block.width), Row(y).begin() + block.x, ToColor32);
    pixels = pixels.subspan(block.width);
  }
}

// Does not announce itself: revision() stays the same until Apply.
void Texture::Resize(int width, int height) {
  LetGo(std::exchange(*image_, Transparent(width, height)));
  tileRevisions_.clear();
}

// The new numbers are in place before listeners run. Nothing here makes a texture readable again,
// not even Resize or setImage.
void Texture::Apply(bool makeNoLongerReadable) {
  if (makeNoLongerReadable) readable_ = false;
  revision_ = NewRevision();
  const Vector2Int tiles = tileCount();
  tileRevisions_.assign(static_cast<std::size_t>(tiles.x) * tiles.y, revision_);
  applied.Invoke();
}

void Texture::Apply(RectInt changed) {
  const Vector2Int tiles = tileCount();
  // Since a resize, or the texture's becoming tiled, every tile has changed.
  if (tileRevisions_.size() != static_cast<std::size_t>(tiles.x) * tiles.y) return Apply();

  // A block that reaches over the edge is clipped rather than refused. If nothing is left of it,
  // there is no new revision and no event.
  const int left = std::max(changed.x, 0), right = std::min(changed.x + changed.width, width());
  const int bottom = std::max(changed.y, 0);
  const int top = std::min(changed.y + changed.height, height());
  if (left >= right || bottom >= top) return;
  revision_ = NewRevision();
  for (int row = bottom / kTileSide; row <= (top - 1) / kTileSide; ++row) {
    for (int column = left / kTileSide; column <= (right - 1) / kTileSide; ++column) {
      tileRevisions_[static_cast<std::size_t>(row) * tiles.x + column] = revision_;
    }
  }
  applied.Invoke();
}

Vector2Int Texture::tileCount() const {
  const auto count = [this](int length) {
    // Rounds up: in a tiled texture a length of 600 makes 3 tiles and 256 makes 1. An empty
    // picture still has one, so an empty tileRevisions_ never matches the count.
    return tiled ? std::max(1, (length + kTileSide - 1) / kTileSide) : 1;
  };
  return {count(width()), count(height())};
}

RectInt Texture::Tile(Vector2Int tile) const {
  if (!tiled) return {0, 0, width(), height()};
  const int x = tile.x * kTileSide, y = tile.y * kTileSide;
  // The last tile may be smaller: at a width of 600, column 2 starts at 512 and is 88 wide.
  return {x, y, std::min(kTileSide, width() - x), std::min(kTileSide, height() - y)};
}

std::uint64_t Texture::TileRevision(Vector2Int tile) const {
  const Vector2Int tiles = tileCount();
  // Until the tiles have revisions of their own, they share the texture's.
  if (tileRevisions_.size() != static_cast<std::size_t>(tiles.x) * tiles.y) return revision_;
  return tileRevisions_.at(static_cast<std::size_t>(tile.y) * tiles.x + tile.x);
}

void Texture::setImage(QImage image) {
  LetGo(std::exchange(*image_, std::move(image)));
  tileRevisions_.clear();
  Apply();
}

void Texture::RequireInside(RectInt block) const {
  if (!readable_) throw std::logic_error(fmt::format("Texture \"{}\" is not readable.", name));
  // Compares by subtraction because x + width could overflow an int. At a width of 100 and x of
  // 90, up to 10 fit. A block of no size on the far edge passes.
  if (block.x < 0 || block.y < 0 || block.width < 0 || block.height < 0 ||
      block.width > width() - block.x || block.height > height() - block.y) {
    throw std::out_of_range(fmt::format("The block is not inside texture \"{}\".", name));
  }
}

std::shared_ptr<Sprite> Sprite::Of(std::shared_ptr<Texture> texture) {
  const Rect whole{0, 0, static_cast<float>(texture->width()),
                   static_cast<float>(texture->height())};
  // Braces evaluate from left to right, so the name is read before the pointer is moved away. The
  // texture must not be null.
  return std::make_shared<Sprite>(Sprite{texture->name, std::move(texture), whole});
}

Rect Sprite::uvRect() const {
  // Without pixels there is nothing to divide by, so the answer is the whole range. Otherwise, in
  // a 64 by 32 texture, {16, 8, 32, 16} spans 0.25 to 0.75 both ways.
  if (!texture || texture->image().isNull()) return {0, 0, 1, 1};
  const Vector2 perPixel{1.0f / texture->width(), 1.0f / texture->height()};
  return Rect::Between(rect.min() * perPixel, rect.max() * perPixel);
}

void ReadSceneValue(const SceneNode& node, std::shared_ptr<Texture>& value) {
  if (node.isNull()) return;
  // The map holds weak pointers, so it keeps no picture alive. An expired or new entry is filled
  // again below through this reference.
  std::weak_ptr<Texture>& known = Service<ScenePictures>()[node.AsScalar()];
  value = known.lock();
  if (value) return;

  // A file that cannot be read counts as empty bytes and ends in the same failure as one that is
  // no picture.
  value = Texture::Decode(Service<SceneLibrary>().ReadFile(node.text).value_or(""));
  if (!value) node.Fail(fmt::format("there is no picture \"{}\"", node.text));
  value->name = node.text;
  known = value;
}

// Only the texture is shared; each value read gets its own Sprite.
void ReadSceneValue(const SceneNode& node, std::shared_ptr<Sprite>& value) {
  std::shared_ptr<Texture> texture;
  ReadSceneValue(node, texture);
  if (texture) value = Sprite::Of(std::move(texture));
}

}  // namespace VostDigital
