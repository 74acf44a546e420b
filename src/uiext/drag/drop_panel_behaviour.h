#pragma once

#include "uiext/drag/drag_panel_behaviour.h"

namespace VostDigital::Libs::UIExtensions {

// Takes a dragged panel as its child.
class DropPanelBehaviour : public Component, public DropHandler {
  REFLECTED(DropPanelBehaviour, Component)

 public:
  using DropPanelEvent = Event<DragPanelBehaviour*>;

  bool interactable = true;
  // It refuses a panel while it holds one.
  bool allowSingleDrop = false;
  bool centerOnDrop = false;
  Event<> OnItemDrop;
  DropPanelEvent OnDragDrop;

  SceneObject& rectTransform() const { return sceneObject(); }
  void DoDrop(DragPanelBehaviour* panel);
  void OnDrop(PointerEvent& event) override;

 protected:
  // Gives an object without a graphic an invisible one, or nothing could be dropped on it.
  void Awake() override;
};

}  // namespace VostDigital::Libs::UIExtensions
