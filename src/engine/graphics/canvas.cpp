/*
 * Fits canvases to the window and keeps the list of the enabled ones. OnEnable enters a canvas
 * there and listens for resizing, and OnDisable undoes both. FitScreen takes its scale from a
 * CanvasScaler on the same object, and the scaler calls FitScreen in turn when it is enabled or
 * given other settings.
 */
#include "engine/graphics/canvas.h"

#include <algorithm>

#include <QQuickItem>

#include "engine/core/runtime.h"
#include "engine/reflection/reflect.h"

namespace VostDigital {
namespace {

struct EnabledCanvases : std::vector<Canvas*> {};

}  // namespace

REFLECT(Canvas) { REFLECT_PROPERTY(sortingOrder, setSortingOrder); }

std::vector<Canvas*> Canvas::BackToFront() {
  // A copy is sorted, so the shared list keeps the order of enabling, which decides between equal
  // sorting orders.
  std::vector<Canvas*> canvases = Service<EnabledCanvases>();
  std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder_);
  return canvases;
}

void Canvas::setSortingOrder(int order) {
  sortingOrder_ = order;
  sceneObject().MarkChanged();
}

float Canvas::scaleFactor() const {
  const auto* scaler = sceneObject().GetComponent<CanvasScaler>();
  const float scale = scaler ? scaler->ScaleFor(Service<Stage>().screenSize()) : 1;
  // FitScreen divides by this, so a scale that is zero, negative, infinite or not a number counts
  // as 1.
  return std::isnormal(scale) && scale > 0 ? scale : 1;
}

void Canvas::FitScreen() {
  const Vector2 screen = Service<Stage>().screenSize();
  const float scale = scaleFactor();
  sceneObject().setScreenRoot(true);
  // Size and scale cancel out: a screen of 824 by 1784 at scale 2 gets a size of 412 by 892 units.
  sceneObject().setPlacement(
      {.anchoredPosition = screen / 2, .sizeDelta = screen / scale, .localScale{scale, scale}});
}

void Canvas::OnEnable() {
  Service<EnabledCanvases>().push_back(this);
  Service<Stage>().resized.AddListener(this, [this] { FitScreen(); });
  FitScreen();
  for (SceneObject* object : sceneObject().Subtree(Inactive::Skip)) object->MarkChanged();
}

void Canvas::OnDisable() {
  std::erase(Service<EnabledCanvases>(), this);
  Service<Stage>().resized.RemoveListenersOf(this);
  sceneObject().MarkChanged();
}

void Canvas::Draw(QQuickItem& item) { item.setVisible(enabled()); }

REFLECT(CanvasScaler) {
  REFLECT_FIELD(uiScaleMode);
  REFLECT_FIELD(scaleFactor);
  REFLECT_FIELD(referenceResolution);
  REFLECT_FIELD(screenMatchMode);
  REFLECT_FIELD(matchWidthOrHeight);
}

void CanvasScaler::CopySettingsFrom(const CanvasScaler& other) {
  StaticType().CopyState(static_cast<const Object*>(&other), static_cast<Object*>(this), {});
  // The fields are copied without telling the canvas, so it is fitted again here.
  if (isActiveAndEnabled()) OnEnable();
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  const float x = screenSize.x / referenceResolution.x, y = screenSize.y / referenceResolution.y;
  if (screenMatchMode == ScreenMatchMode::Expand) return std::min(x, y);
  if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(x, y);
  // Blending the logarithms lets halving and doubling balance: ratios of 0.5 and 2 with a match of
  // 0.5 give 1, where a plain mean gives 1.25.
  return std::exp2(Lerp(std::log2(x), std::log2(y), matchWidthOrHeight));
}

void CanvasScaler::OnEnable() {
  if (auto* canvas = sceneObject().GetComponent<Canvas>()) canvas->FitScreen();
}

}  // namespace VostDigital
