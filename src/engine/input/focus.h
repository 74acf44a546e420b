#pragma once

#include "engine/core/event.h"
#include "engine/input/handlers.h"

namespace VostDigital {

// A component that makes its object a stop of the Tab key.
struct Focusable : virtual InputHandler {
  virtual bool CanTakeFocus() const = 0;
};

// A component that shows only a part of what lies below its object.
struct FocusViewport : virtual InputHandler {
  virtual void Reveal(const SceneObject& object) = 0;
};

// Makes its object modal for the keyboard while it is enabled: the focus stays inside it, and goes
// back to where it was afterwards. Stopping the pointer is left to a graphic that covers the
// screen.
class FocusScope : public Component {
  REFLECTED(FocusScope, Component)

 public:
  // Selected at the end of the frame in which the scope is enabled, unless something inside is.
  Ref<SceneObject> firstSelected;
  // Enter, unless the selected control has a submit of its own.
  Event<> onSubmit;
  // Escape, which then does not count as the back key.
  Event<> onCancel;

  // Of the enabled scopes, the one that is drawn last. Null without one.
  static FocusScope* Frontmost();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine SelectFirst();

  Ref<SceneObject> selectedBefore_;
};

// It is on screen or can be scrolled there, and neither covered nor outside the frontmost scope.
bool IsReachable(const SceneObject& object);
// The reachable stop after or before `from` in the order of the tree, round and round. `from` may
// be null, and so is the result when there is no stop.
SceneObject* NextFocus(const SceneObject* from, bool backwards);
void ScrollIntoView(const SceneObject& object);

}  // namespace VostDigital
