#pragma once

#include <string>

#include "engine/graphics/graphic.h"

namespace VostDigital::Libs::UIExtensions {

// Multiplies the graphic beside it by a blend of two colours.
class GradientGraphic : public MeshEffect {
  REFLECTED(GradientGraphic, MeshEffect)

 public:
  // From colour A at the top, the left, the top left and the top right.
  enum class Direction { Vertical, Horizontal, Diagonal, Antidiagonal };

  // A change shows when the mesh is next built.
  Direction direction = Direction::Vertical;

  Color colorA() const { return colorA_; }
  Color colorB() const { return colorB_; }
  void SetColorA(Color color);
  void SetColorB(Color color);
  // A text that is no colour gives white.
  void SetColorA(const std::string& html) {
    SetColorA(ParseHtmlColor(html).value_or(Color::White()));
  }
  void SetColorB(const std::string& html) {
    SetColorB(ParseHtmlColor(html).value_or(Color::White()));
  }

  void ModifyMesh(MeshBuilder& mesh) override;

 private:
  Color colorA_ = Color::White(), colorB_ = Color::Black();
};

}  // namespace VostDigital::Libs::UIExtensions
