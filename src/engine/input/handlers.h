#pragma once

#include "engine/core/log.h"
#include "engine/input/key_event.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/scene_object.h"

// A component takes input by deriving from these. A pointer event goes to the nearest object, from
// the one that was hit upwards, that has an enabled handler for it, and there to all of them.
//
// A gesture runs: down, potential drag, [begin drag, drag...], up, click, [drop, end drag]. When
// the drag belongs to another object than the press, the press gets its up at the begin of the
// drag, and no click.

namespace VostDigital {

struct InputHandler {
  virtual ~InputHandler() = default;
};

// These two go to every object from the one that was hit upwards.
struct PointerEnterHandler : virtual InputHandler {
  virtual void OnPointerEnter(PointerEvent& event) = 0;
};
struct PointerExitHandler : virtual InputHandler {
  virtual void OnPointerExit(PointerEvent& event) = 0;
};

struct PointerDownHandler : virtual InputHandler {
  virtual void OnPointerDown(PointerEvent& event) = 0;
};
// Goes to the object that took the press, wherever the pointer is.
struct PointerUpHandler : virtual InputHandler {
  virtual void OnPointerUp(PointerEvent& event) = 0;
};
struct PointerClickHandler : virtual InputHandler {
  virtual void OnPointerClick(PointerEvent& event) = 0;
};

// The drag belongs to the nearest object that has this one; the next three go to that object.
struct DragHandler : virtual InputHandler {
  virtual void OnDrag(PointerEvent& event) = 0;
};
struct PotentialDragHandler : virtual InputHandler {
  virtual void OnPotentialDrag(PointerEvent& event) = 0;
};
struct BeginDragHandler : virtual InputHandler {
  virtual void OnBeginDrag(PointerEvent& event) = 0;
};
struct EndDragHandler : virtual InputHandler {
  virtual void OnEndDrag(PointerEvent& event) = 0;
};
struct DropHandler : virtual InputHandler {
  virtual void OnDrop(PointerEvent& event) = 0;
};
struct ScrollHandler : virtual InputHandler {
  virtual void OnScroll(PointerEvent& event) = 0;
};

// These four go to the selected object.
struct SelectHandler : virtual InputHandler {
  virtual void OnSelect() = 0;
};
struct DeselectHandler : virtual InputHandler {
  virtual void OnDeselect() = 0;
};
struct SubmitHandler : virtual InputHandler {
  virtual void OnSubmit() = 0;
};
struct CancelHandler : virtual InputHandler {
  virtual void OnCancel() = 0;
};

// Offered a key, from the selected object upwards, before it counts as Tab, submit or the back key.
// True takes it.
struct KeyHandler : virtual InputHandler {
  virtual bool OnKey(const KeyEvent& event) = 0;
};

enum class Cursor { Arrow, Hand, IBeam };

// The shape of the mouse pointer over the object.
struct CursorSource : virtual InputHandler {
  virtual Cursor cursor() const = 0;
};

// The active and enabled components of `object` that are a Handler.
template <class Handler>
std::vector<Handler*> HandlersOn(const SceneObject* object) {
  if (!object) return {};
  std::vector<Handler*> handlers = object->GetComponents<Handler>();
  std::erase_if(handlers, [](const Handler* handler) {
    return !dynamic_cast<const Component&>(*handler).isActiveAndEnabled();
  });
  return handlers;
}

// The nearest object that has such a handler, from `object` up to its canvas.
template <class Handler>
SceneObject* FindHandler(SceneObject* object) {
  while (object && HandlersOn<Handler>(object).empty()) object = object->visualParent();
  return object;
}

// Calls every such handler on `object`, which may be null. An exception is logged.
//
//   Send(&object, &PointerClickHandler::OnPointerClick, event);
template <class Handler, class... Arguments>
void Send(const SceneObject* object, void (Handler::*method)(Arguments&...),
          Arguments&... arguments) {
  for (Handler* handler : HandlersOn<Handler>(object)) {
    Log::Guard([&] { (handler->*method)(arguments...); }, object);
  }
}

}  // namespace VostDigital
