#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/image.h"
#include "uiext/graphics/rounded_shape.h"

namespace VostDigital::Libs::UIExtensions {

// An image that can be a rounded rectangle, an outline of one, or a hole of that shape. After
// changing a field at run time, call SetVerticesDirty.
class ImprovedImage : public Image {
  REFLECTED(ImprovedImage, Image)

 public:
  enum class Shape { Default, RoundedSquare };
  enum class CornerCalc { Percentage, Absolute };
  using StrokeAlign = RoundedShape::StrokeAlign;

  // The least alpha of the sprite that can be touched; 0 is the whole rectangle.
  float raycastAlphaThreshold = 0;
  Shape shape = Shape::Default;
  CornerCalc cornerCalc = CornerCalc::Percentage;
  // Of the shorter side: 0.5 makes a pill.
  float cornerPercentage = 0;
  int cornerAbsolute = 0;
  // The outline's width, or with `invert` the hole's inset. 0 fills the shape.
  int border = 0;
  StrokeAlign borderAlign = StrokeAlign::Inside;
  // The width of the fading fringe.
  int antiAliasing = 0;
  StrokeAlign aaAlign = StrokeAlign::Inside;
  // Points to a corner; 0 chooses by the radius.
  int customResolution = 0;
  bool invert = false;
  // Marks the vertices in the authoring editor. The player only carries it.
  bool debug = false;

  void SetColor(const std::string& htmlColor) { setColor(RequireHtmlColor(htmlColor)); }
  bool IsRaycastLocationValid(Vector2 screenPoint) override;

 protected:
  void PopulateMesh(MeshBuilder& mesh) override;

 private:
  RoundedShape::Settings CurrentSettings() const;

  // Kept until a setting changes, so that a new colour costs no sines.
  std::optional<RoundedShape> meshCache_;
};

// A raw image that is touched only inside its object's colliders, if that has any. While it has
// no texture it shows its placeholder, if it has one, rather than a plain rectangle.
class ImprovedRawImage : public RawImage {
  REFLECTED(ImprovedRawImage, RawImage)

 public:
  const std::shared_ptr<Texture>& placeholder() const { return placeholder_; }
  void setPlaceholder(std::shared_ptr<Texture> placeholder);

  void SetColor(const std::string& htmlColor) { setColor(RequireHtmlColor(htmlColor)); }
  bool IsRaycastLocationValid(Vector2 screenPoint) override;
  std::shared_ptr<Texture> mainTexture() const override;

 private:
  std::shared_ptr<Texture> placeholder_;
};

}  // namespace VostDigital::Libs::UIExtensions
