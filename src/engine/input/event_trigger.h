/*
 * Passes input on to bindable events: deriving from the handler interfaces lets HandlersOn find
 * the component, and Send then calls the override that raises the event of the same name. It keeps
 * no state of the gesture, so the events come in the order in which the callers send them. While
 * it is disabled or inactive HandlersOn leaves it out, and it no longer stops input from going
 * further up.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/input/handlers.h"

namespace VostDigital {

// Turns its object's input into bindable events. It takes all of it, wired or not: a drag that
// starts on it does not reach a scroll view around it.
class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PotentialDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public DropHandler,
                     public ScrollHandler,
                     public SelectHandler,
                     public DeselectHandler,
                     public SubmitHandler,
                     public CancelHandler {
  REFLECTED(EventTrigger, Component)

 public:
  Event<> onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick;
  Event<> onPotentialDrag, onBeginDrag, onDrag, onEndDrag, onDrop, onScroll;
  Event<> onSelect, onDeselect, onSubmit, onCancel;

  // The PointerEvent is dropped, so a listener learns neither the position nor the button: a press
  // of the right button raises onPointerDown just as one of the left does.
  void OnPointerEnter(PointerEvent&) override { onPointerEnter.Invoke(); }
  void OnPointerExit(PointerEvent&) override { onPointerExit.Invoke(); }
  void OnPointerDown(PointerEvent&) override { onPointerDown.Invoke(); }
  void OnPointerUp(PointerEvent&) override { onPointerUp.Invoke(); }
  void OnPointerClick(PointerEvent&) override { onPointerClick.Invoke(); }
  void OnPotentialDrag(PointerEvent&) override { onPotentialDrag.Invoke(); }
  void OnBeginDrag(PointerEvent&) override { onBeginDrag.Invoke(); }
  void OnDrag(PointerEvent&) override { onDrag.Invoke(); }
  void OnEndDrag(PointerEvent&) override { onEndDrag.Invoke(); }
  void OnDrop(PointerEvent&) override { onDrop.Invoke(); }
  void OnScroll(PointerEvent&) override { onScroll.Invoke(); }
  void OnSelect() override { onSelect.Invoke(); }
  void OnDeselect() override { onDeselect.Invoke(); }
  void OnSubmit() override { onSubmit.Invoke(); }
  void OnCancel() override { onCancel.Invoke(); }
};

}  // namespace VostDigital
