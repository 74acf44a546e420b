#pragma once

#include <memory>

#include "engine/input/handlers.h"

namespace VostDigital {

class FocusRing;
class Pointers;
class WindowInput;

// Takes the window's mouse, touch and key events, from its making on, and gives them to the
// handlers of engine/input/handlers.h at the start of the next frame. Reached by
// Service<EventSystem>().
class EventSystem {
 public:
  EventSystem();
  ~EventSystem();

  // How far a pointer moves before its press becomes a drag.
  int pixelDragThreshold = 10;

  // The object that has the keyboard focus, or null.
  SceneObject* selected() const;
  void SetSelected(SceneObject* object);
  // Nothing happens when another object is the selected one.
  void Deselect(const SceneObject& object);
  // Selects it as Tab would: scrolled into view and with the focus ring.
  void MoveFocusTo(SceneObject& object);
  // The focus was last moved by the keyboard.
  bool isFocusVisible() const { return focusVisible_; }

  // In this frame. An Escape that a modal or a control took does not count.
  bool WentDown(Key key) const;
  // The primary pointer is the mouse's left button or the first finger.
  Vector2 primaryPosition() const;
  // Also true in the frame of a press that is over already.
  bool isPrimaryHeld() const;

 private:
  void HandleInput();
  void HandleKey(const KeyEvent& event);
  // False when the key is left to whoever polls it.
  bool OfferEscape(const KeyEvent& event, SceneObject* target);
  void ShowCursor();

  std::unique_ptr<WindowInput> input_;
  std::unique_ptr<Pointers> pointers_;
  std::unique_ptr<FocusRing> ring_;
  Ref<SceneObject> selected_;
  Key wentDown_ = Key::Other;
  bool focusVisible_ = false;
};

// The event system as a scene sees it.
class EventSystemSettings : public Component {
  REFLECTED(EventSystemSettings, Component)

 public:
  int pixelDragThreshold() const;
  void setPixelDragThreshold(int pixels);
};

// Leaves input to the Qt items inside its object, such as a web view: the pointer where the
// object's graphic is the frontmost hit, and after a press there every key but Escape.
class EmbeddedInput : public Component {
  REFLECTED(EmbeddedInput, Component)
};

}  // namespace VostDigital
