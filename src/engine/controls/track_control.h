#pragma once

#include <optional>

#include "engine/controls/selectable.h"
#include "engine/core/event.h"

namespace VostDigital {

// What sliders and scrollbars share: a handle that the pointer and the arrow keys move along a
// track.
class TrackControl : public Selectable,
                     public PotentialDragHandler,
                     public DragHandler,
                     public KeyHandler {
  REFLECTED(TrackControl, Selectable)

 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Direction direction = Direction::LeftToRight;
  // Its parent is the track. The control sets its anchors along the track.
  Ref<SceneObject> handleRect;
  Event<float> onValueChanged;

  // 0 at the start of the track, 1 at its end.
  virtual float normalizedValue() const = 0;
  virtual void setNormalizedValue(float fraction) = 0;

  void OnPointerDown(PointerEvent& event) override;
  void OnPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
  void OnDrag(PointerEvent& event) override;
  bool OnKey(const KeyEvent& event) override;

 protected:
  Axis axis() const;
  virtual const SceneObject& track() const;
  // The share of the track that the handle takes up.
  virtual float handleShare() const { return 0; }
  // What an arrow key adds to the normalised value.
  virtual float keyStep() const = 0;

  // Anchors `part` between two fractions of the way from the start to the end.
  void Span(SceneObject* part, float from, float to) const;
  virtual void ShowValue();

  void OnEnable() override;
  void OnRectChanged() override { ShowValue(); }

 private:
  bool isReversed() const;
  // The value that puts the middle of the handle there, without limits. None if it cannot move.
  std::optional<float> ValueAt(Vector2 worldPoint) const;

  // Keeps a handle that is taken off its middle from jumping.
  float grip_ = 0;
};

}  // namespace VostDigital
