#pragma once

#include <optional>

#include "engine/controls/scrollbar.h"
#include "engine/core/event.h"
#include "engine/input/focus.h"

namespace VostDigital {

// Moves its content behind a viewport, by drag, wheel, keys and scrollbars. The viewport needs a
// Mask to hide the rest, and a graphic if it is to be dragged by its empty parts.
class ScrollRect : public Component,
                   public PotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler,
                   public KeyHandler,
                   public FocusViewport {
  REFLECTED(ScrollRect, Component)

 public:
  enum class MovementType { Elastic, Clamped };
  enum class ScrollbarVisibility { AutoHide, Permanent };

  // Content that is smaller than the viewport rests where its pivot says.
  Ref<SceneObject> content;
  // Without one, its own object.
  Ref<SceneObject> viewport;
  bool horizontal = true, vertical = true;
  MovementType movementType = MovementType::Elastic;
  // The seconds that stretched content takes to go most of the way back.
  float elasticity = 0.1f;
  bool inertia = true;
  // The share of its speed that flung content keeps after a second.
  float decelerationRate = 0.135f;
  // Units for a notch of the wheel or an arrow key.
  float scrollSensitivity = 72;
  // To be set before it is enabled. They run left to right and bottom to top.
  Ref<Scrollbar> horizontalScrollbar, verticalScrollbar;
  ScrollbarVisibility scrollbarVisibility = ScrollbarVisibility::AutoHide;
  // With the normalised position, late in a frame in which that changed.
  Event<Vector2> onValueChanged;

  // 0 shows the left or the bottom end, 1 the right or the top. It is 0 while the content fits.
  Vector2 normalizedPosition() const;
  void setNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void setHorizontalNormalizedPosition(float position) { ScrollTo(Axis::Horizontal, position); }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setVerticalNormalizedPosition(float position) { ScrollTo(Axis::Vertical, position); }

  // Of the gliding content, in units a second.
  Vector2 velocity() const { return velocity_; }
  void StopMovement();

  void OnPotentialDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  // What it cannot use goes on to the scroll view around it.
  void OnScroll(PointerEvent& event) override;
  bool OnKey(const KeyEvent& event) override;
  void Reveal(const SceneObject& object) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  // How far the view is from the content's low end, and how far it can be.
  struct Travel {
    float offset = 0, range = 0;

    float overshoot() const { return offset - std::clamp(offset, 0.0f, range); }
  };

  const SceneObject& view() const { return viewport ? *viewport : sceneObject(); }
  Scrollbar* ScrollbarOf(Axis axis) const;
  Rect InView(const SceneObject& object) const;
  Vector2 InView(Vector2 worldMotion) const;
  // Empty along an axis on which it does not scroll.
  Travel TravelOf(Axis axis) const;

  void SetOffset(Axis axis, float offset);
  void ScrollTo(Axis axis, float position);
  // False when there is nothing to scroll along that axis.
  bool ScrollBy(Axis axis, float distance);
  Routine Glide();
  // False once it has come to rest along that axis.
  bool GlideStep(Axis axis, float seconds);
  void ShowScrollbar(Axis axis);

  bool dragging_ = false;
  // Of several fingers, the latest drags.
  std::optional<int> finger_;
  // How far the pointer has pulled beyond an end; the content follows less and less.
  Vector2 pull_;
  Vector2 velocity_;
  RoutineHandle glide_;
  std::optional<Vector2> reported_;
};

}  // namespace VostDigital
