#pragma once

class QEvent;

namespace VostDigital {

// The keys that controls and components tell apart. The device's back key is Escape.
enum class Key {
  Other,
  Escape,
  Enter,
  Space,
  Tab,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  PageUp,
  PageDown,
  Comma,
  KeypadPeriod,
};

// A key that went down or repeats, or text from an input method.
struct KeyEvent {
  Key key = Key::Other;
  bool shift = false, repeats = false;
  // The first character that it types, or 0.
  char32_t character = 0;
  // As Qt gave it, for handing on to Qt's text editors. Good only during the call.
  QEvent* native = nullptr;
};

}  // namespace VostDigital
