/*
 * Catches the window's Qt events as they arrive and queues them until Take hands them out one by
 * one in that order. eventFilter sorts by receiver and TakeWindowEvent by type; their result
 * decides whether Qt's own items get the event as well. embeddedGesture_ remembers who owns the
 * running gesture, and Queue stamps it on each pointer input. Queuing also requests a frame, so
 * that input does not wait for something else to cause one.
 */
#include "engine/input/internal/window_input.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"
#include "engine/graphics/raycast.h"
#include "engine/input/event_system.h"

namespace VostDigital {
namespace {

using InputKind = PointerInput::Kind;

Key KeyOf(const QKeyEvent& event) {
  const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
  switch (event.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Back:
      return Key::Escape;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::Enter;
    case Qt::Key_Space:
      return Key::Space;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return Key::Tab;
    case Qt::Key_Left:
      return Key::Left;
    case Qt::Key_Right:
      return Key::Right;
    case Qt::Key_Up:
      return Key::Up;
    case Qt::Key_Down:
      return Key::Down;
    case Qt::Key_Home:
      return Key::Home;
    case Qt::Key_End:
      return Key::End;
    case Qt::Key_PageUp:
      return Key::PageUp;
    case Qt::Key_PageDown:
      return Key::PageDown;
    case Qt::Key_Comma:
      return Key::Comma;
    case Qt::Key_Period:
      // The main keyboard's full stop is no named key; it is known by the event's character.
      return keypad ? Key::KeypadPeriod : Key::Other;
    default:
      return Key::Other;
  }
}

// Works on whole code points, so a character beyond 16 bits is not cut in half. Empty text and
// control characters, such as that of Tab, give 0.
char32_t FirstPrintable(const QString& text) {
  const char32_t first = text.toUcs4().value(0);
  return QChar::isPrint(first) ? first : 0;
}

bool IsEmbedded(const SceneObject* object) { return !HandlersOn<EmbeddedInput>(object).empty(); }

}  // namespace

// The window's events, and those of input methods, which go straight to the focused item and have
// to keep their place among the keys that wait in the queue. A filter of the application's sees
// them whichever item has the focus, also one that took it inside its own constructor, as the web
// engine's do.
WindowInput::WindowInput(QQuickWindow& window) : window_(window) {
  QCoreApplication::instance()->installEventFilter(this);
}

std::optional<WindowInput::Input> WindowInput::Take() {
  if (queue_.empty()) return std::nullopt;
  Input input = std::move(queue_.front());
  queue_.pop_front();
  return input;
}

bool WindowInput::eventFilter(QObject* receiver, QEvent* event) {
  bool taken = false;
  if (event->type() == QEvent::InputMethod) {
    const auto* item = qobject_cast<QQuickItem*>(receiver);
    // An input method event that comes during a frame is not queued but goes on to its item.
    taken = item && item->window() == &window_ && !Service<FrameLoop>().isInFrame() &&
            TakeKey(*event, {});
  } else if (receiver == &window_) {
    taken = TakeWindowEvent(*event);
  }
  // Qt would make mouse events of a touch that nobody accepts.
  if (taken) event->accept();
  return taken;
}

bool WindowInput::TakeWindowEvent(QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      return TakeMouse(static_cast<QMouseEvent&>(event));
    case QEvent::MouseButtonDblClick:
      // Not queued, since Pointers counts double clicks from the presses.
      return !embeddedGesture_;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      return TakeTouch(static_cast<QTouchEvent&>(event));
    case QEvent::Wheel:
      return TakeWheel(static_cast<QWheelEvent&>(event));
    case QEvent::KeyPress: {
      const auto& key = static_cast<QKeyEvent&>(event);
      return TakeKey(event, {.key = KeyOf(key),
                             .shift = key.modifiers().testFlag(Qt::ShiftModifier),
                             .repeats = key.isAutoRepeat(),
                             .character = FirstPrintable(key.text())});
    }
    case QEvent::Leave:
      Queue({.kind = InputKind::Leave});
      return false;
    case QEvent::TouchCancel:
    case QEvent::FocusOut:
    case QEvent::Hide:
      // The releases may now never arrive, so running gestures are ended.
      Queue({.kind = InputKind::CancelAll});
      return false;
    default:
      return false;
  }
}

bool WindowInput::TakeMouse(const QMouseEvent& event) {
  // Made from a touch, which TakeTouch queues already; queuing this too would double the gesture.
  if (event.deviceType() == QInputDevice::DeviceType::TouchScreen) return !embeddedGesture_;

  PointerInput input{.position = ToWorld(event.position())};
  const bool moves = event.type() == QEvent::MouseMove;
  const bool presses = event.type() == QEvent::MouseButtonPress;
  // The owner changes only while no button is down or with the first one pressed. A drag that
  // began in a web view thus stays its own after leaving it, and a right press during a left one
  // changes nothing.
  if (moves ? !event.buttons() : presses && event.buttons() == event.button()) {
    embeddedGesture_ = IsEmbedded(FrontmostAt(input.position));
  }
  if (!moves) {
    input.kind = presses ? InputKind::Press : InputKind::Release;
    input.button = event.button() == Qt::LeftButton    ? PointerButton::Left
                   : event.button() == Qt::RightButton ? PointerButton::Right
                                                       : PointerButton::Middle;
  }
  Queue(input);
  return !embeddedGesture_;
}

bool WindowInput::TakeTouch(const QTouchEvent& event) {
  // A touchpad moves the mouse.
  if (event.deviceType() == QInputDevice::DeviceType::TouchPad) return true;

  for (const QEventPoint& point : event.points()) {
    if (point.state() == QEventPoint::Stationary) continue;
    const Vector2 position = ToWorld(window_.mapFromGlobal(point.globalPosition()));
    // Only the start of the touch decides, so fingers that join later follow the same owner.
    if (event.type() == QEvent::TouchBegin) embeddedGesture_ = IsEmbedded(FrontmostAt(position));
    Queue({.kind = point.state() == QEventPoint::Pressed    ? InputKind::Press
                   : point.state() == QEventPoint::Released ? InputKind::Release
                                                            : InputKind::Move,
           .finger = point.id(),
           .position = position});
  }
  return !embeddedGesture_;
}

bool WindowInput::TakeWheel(const QWheelEvent& event) {
  const Vector2 position = ToWorld(event.position());
  // A wheel turn is no part of a gesture, so what lies under it now decides.
  if (IsEmbedded(FrontmostAt(position))) return false;
  // A step is 120 units: 240 make 2 notches, and 30 from a finer device make 0.25.
  const QPointF notches = QPointF(event.angleDelta()) / QWheelEvent::DefaultDeltasPerStep;
  Queue({.kind = InputKind::Wheel,
         .position = position,
         .notches{static_cast<float>(notches.x()), static_cast<float>(notches.y())}});
  return true;
}

bool WindowInput::TakeKey(const QEvent& event, KeyEvent key) {
  // Escape is queued even while an embedded object is selected; other keys are then left to Qt.
  if (key.key != Key::Escape && IsEmbedded(Service<EventSystem>().selected())) return false;
  // Qt's event does not outlive its delivery, so the queue keeps a clone. The raw pointer in the
  // key is valid as long as the clone that travels with it.
  std::unique_ptr<QEvent> copy(event.clone());
  key.native = copy.get();
  queue_.emplace_back(KeyInput{key, std::move(copy)});
  Service<FrameLoop>().RequestFrame();
  return true;
}

Vector2 WindowInput::ToWorld(QPointF point) const {
  // Qt counts y downwards from the top, the world upwards from the bottom: in a window 600 high,
  // 100 becomes 500.
  return {static_cast<float>(point.x()), static_cast<float>(window_.height() - point.y())};
}

void WindowInput::Queue(PointerInput input) {
  // Stamped on arrival and not when a frame handles it, so a slow frame does not distort velocity
  // and double clicks.
  input.time = Clock::Current().Uptime();
  input.embedded = embeddedGesture_;
  queue_.emplace_back(input);
  Service<FrameLoop>().RequestFrame();
}

}  // namespace VostDigital
