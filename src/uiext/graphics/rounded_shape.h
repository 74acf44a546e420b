#pragma once

#include <vector>

#include "engine/graphics/mesh_builder.h"

namespace VostDigital::Libs::UIExtensions {

// A rounded rectangle as rings of points around its centre, from the innermost outwards. Bands of
// triangles between the rings make its outline and its fading fringes.
class RoundedShape {
 public:
  enum class StrokeAlign { Inside, Center, Outside };

  struct Settings {
    Vector2 size;
    float radius = 0, border = 0, fringe = 0;
    // At least 2.
    int pointsPerCorner = 2;
    StrokeAlign borderAlign = StrokeAlign::Inside, fringeAlign = StrokeAlign::Inside;
    bool invert = false;

    bool operator==(const Settings&) const = default;
  };

  explicit RoundedShape(const Settings& settings);

  const Settings& settings() const { return settings_; }
  // The texture is spread over `rect`, which has the shape's size.
  void Emit(MeshBuilder& mesh, Rect rect, Color color) const;

 private:
  struct Ring {
    // Clockwise from the bottom end of the bottom-left arc.
    std::vector<Vector2> points;
    float alpha = 1;
  };

  void AddRing(Vector2 cornerCentre, float radius, float alpha);

  Settings settings_;
  std::vector<Ring> rings_;
};

}  // namespace VostDigital::Libs::UIExtensions
