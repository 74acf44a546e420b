#pragma once

#include <vector>

#include "engine/controls/scroll_rect.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/graphic.h"

namespace VostDigital::Libs::UIExtensions {

// A panel that a finger can carry to a DropPanelBehaviour. It needs a CanvasGroup beside it. In a
// scroll view with one axis, a gesture along that axis scrolls the view instead.
class DragPanelBehaviour : public Component,
                           public PotentialDragHandler,
                           public BeginDragHandler,
                           public DragHandler,
                           public EndDragHandler {
  REFLECTED(DragPanelBehaviour, Component)

 public:
  bool interactable = true;
  // Without one, the graphic on its own object is taken when it wakes.
  Ref<Graphic> graphic;
  Color normalColor = Color::White(), dragColor = Color::White().WithAlpha(0.75f);
  float dropScale = 0.75f;
  // It is carried directly under its canvas, above everything and outside any mask. Without this
  // every drag ends as a drop.
  bool whileDragUseCanvas = true;
  bool ignoreScrollRects = false;
  // It leaves a copy in its place, until it has been dropped.
  bool duplicate = false;
  // A failed drop takes it back to where it woke, not to where this drag began.
  bool resetToStart = false;
  Event<> OnDragBegin, OnDragEnd, OnDragDrop, OnDragCancel;

  // The present gesture belongs to the scroll view.
  bool forwardingGesture = false;

  SceneObject& rectTransform() const { return sceneObject(); }
  bool IsInteractable() const;
  void ResetPosition() { Return(resetToStart ? start_ : begin_); }
  void ResetPositionToStart() { Return(start_); }

  void OnPotentialDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

 protected:
  void Awake() override;

 private:
  struct Snapshot {
    Ref<SceneObject> parent;
    int siblingIndex = 0;
    SceneObject::Placement placement;
  };

  Snapshot TakeSnapshot() const;
  void FindSurroundings();
  bool RunsAlongScrollView(Vector2 motion) const;
  void LeaveCopy();
  void ScaleTo(float magnitude);
  void Tint(Color color);
  void Return(const Snapshot& snapshot);

  Ref<Canvas> canvas_;
  Ref<CanvasGroup> ownGroup_;
  std::vector<Ref<CanvasGroup>> groups_;
  Ref<ScrollRect> scrollView_;
  Snapshot start_, begin_;
  bool carried_ = false;
};

}  // namespace VostDigital::Libs::UIExtensions
