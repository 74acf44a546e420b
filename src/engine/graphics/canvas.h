#pragma once

#include <vector>

#include "engine/graphics/stage.h"
#include "engine/scene/component.h"

namespace VostDigital {

// Makes its object cover the window, wherever that stands in the tree. Only what lies under a
// canvas is drawn and can be touched.
class Canvas : public Component, public Drawn {
  REFLECTED(Canvas, Component)

 public:
  // The enabled canvases. Of two with the same sorting order, the later enabled is in front.
  static std::vector<Canvas*> BackToFront();

  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order);
  // Pixels to one unit, as the scaler on the same object says.
  float scaleFactor() const;
  void FitScreen();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Draw(QQuickItem& item) override;

  int sortingOrder_ = 0;
};

// Chooses the size of its canvas's unit.
class CanvasScaler : public Component {
  REFLECTED(CanvasScaler, Component)

 public:
  // The window's pixels are device-independent, so the first mode is a constant physical size too.
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;
  Vector2 referenceResolution{412, 892};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  // 0 matches the width, 1 the height.
  float matchWidthOrHeight = 0;

  void CopySettingsFrom(const CanvasScaler& other);
  float ScaleFor(Vector2 screenSize) const;

 protected:
  void OnEnable() override;
};

}  // namespace VostDigital
