/*
 * Adopts a dragged panel as a child and tells the listeners. The change of parent also carries the
 * result back: by it, the panel's OnEndDrag knows a drop from a failure.
 */
#include "uiext/drag/drop_panel_behaviour.h"

#include "engine/graphics/image.h"
#include "engine/reflection/reflect.h"
#include "uiext/internal/object_helpers.h"

namespace VostDigital::Libs::UIExtensions {

REFLECT(DropPanelBehaviour) {
  REFLECT_FIELD(interactable);
  REFLECT_FIELD(allowSingleDrop);
  REFLECT_FIELD(centerOnDrop);
  REFLECT_FIELD(OnItemDrop);
  REFLECT_FIELD(OnDragDrop);
  REFLECT_OPERATION(DoDrop);
}

void DropPanelBehaviour::DoDrop(DragPanelBehaviour* panel) {
  // A forwarded gesture scrolls a view, so its panel is not being carried and must stay where it
  // is.
  if (!interactable || !panel || !panel->IsInteractable() || panel->forwardingGesture) return;
  // The search covers the whole subtree, so a panel deeper down also fills the place.
  if (allowSingleDrop && sceneObject().GetComponentInChildren<DragPanelBehaviour>()) return;

  panel->sceneObject().SetParentKeepingPlace(&sceneObject());
  if (centerOnDrop) CenterInParent(panel->sceneObject());
  OnItemDrop.Invoke();
  OnDragDrop.Invoke(panel);
}

void DropPanelBehaviour::OnDrop(PointerEvent& event) {
  if (event.pointerDrag) DoDrop(event.pointerDrag->GetComponent<DragPanelBehaviour>());
}

void DropPanelBehaviour::Awake() {
  if (sceneObject().GetComponent<Graphic>()) return;
  sceneObject().AddComponent<Image>().setColor(Color::White().WithAlpha(0));
}

}  // namespace VostDigital::Libs::UIExtensions
