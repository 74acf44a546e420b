/*
 * Lists the fifteen events of EventTrigger for reflection under their field names, so an event
 * added to the class needs a line here too.
 */
#include "engine/input/event_trigger.h"

#include "engine/reflection/reflect.h"

namespace VostDigital {

REFLECT(EventTrigger) {
  REFLECT_FIELD(onPointerEnter);
  REFLECT_FIELD(onPointerExit);
  REFLECT_FIELD(onPointerDown);
  REFLECT_FIELD(onPointerUp);
  REFLECT_FIELD(onPointerClick);
  REFLECT_FIELD(onPotentialDrag);
  REFLECT_FIELD(onBeginDrag);
  REFLECT_FIELD(onDrag);
  REFLECT_FIELD(onEndDrag);
  REFLECT_FIELD(onDrop);
  REFLECT_FIELD(onScroll);
  REFLECT_FIELD(onSelect);
  REFLECT_FIELD(onDeselect);
  REFLECT_FIELD(onSubmit);
  REFLECT_FIELD(onCancel);
}

}  // namespace VostDigital
