/*
 * Turns a test's gestures into Qt events sent straight to the stage's window. Presses, moves and
 * releases pass through SendPointer, keys through SendKey, and held_ remembers which pointers are
 * down so that an event can tell what else is held. sendEvent delivers at once, and the Step after
 * it runs a frame. SendKey runs none itself, so its callers do.
 */
#include <QCoreApplication>
#include <QKeySequence>
#include <QQuickWindow>

#include "engine/graphics/stage.h"
#include "engine/input/event_system.h"
#include "engine/input/focus.h"
#include "support/engine_test.h"

namespace VostDigital {
namespace {

QWindow& ListeningWindow() {
  // Asked for so that the event system exists before an event reaches the window.
  Service<EventSystem>();
  return Service<Stage>().window();
}

// Qt counts y downwards: on a screen 600 high, y 100 becomes 500.
QPointF InWindow(Vector2 point) { return {point.x, Service<Stage>().screenSize().y - point.y}; }

QPointF OnDesktop(Vector2 point) { return ListeningWindow().mapToGlobal(InWindow(point)); }

void SendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, modifiers, text);
    QCoreApplication::sendEvent(&ListeningWindow(), &event);
  }
}

}  // namespace

void EngineTest::Click(Spot spot, By by) {
  if (spot.object) {
    ScrollIntoView(*spot.object);
    // Scrolling may have moved the object, so its centre is taken again.
    spot = *spot.object;
  }
  Press(spot, by);
  Release(by);
}

void EngineTest::Press(Spot spot, By by) {
  // Set before sending, as a press event lists its own button among those held.
  held_[by] = spot.position;
  SendPointer(PointerAction::Press, spot.position, by);
}

void EngineTest::MoveTo(Spot spot, By by) {
  // A pointer that is not down must not be entered, or a hover would count as a held button.
  if (held_.contains(by)) held_[by] = spot.position;
  SendPointer(PointerAction::Move, spot.position, by);
}

void EngineTest::Release(By by) {
  // The entry is taken out first, so the released button is no longer among those held. The
  // pointer has to be down, as an absent entry has no value to take.
  SendPointer(PointerAction::Release, held_.extract(by).mapped(), by);
}

void EngineTest::Drag(Spot from, Vector2 travel, By by) {
  Press(from, by);
  for (int step = 1; step <= 10; ++step) MoveTo(from.position + travel * step / 10, by);
  Step(0.12);
  Release(by);
}

void EngineTest::Wheel(Spot spot, float notches) {
  // One notch is 120 units, so half a notch sends 60.
  QWheelEvent event(InWindow(spot.position), OnDesktop(spot.position), {},
                    {0, RoundToInt(notches * int{QWheelEvent::DefaultDeltasPerStep})}, {}, {},
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&ListeningWindow(), &event);
  Step();
}

void EngineTest::Type(const std::string& text) {
  // Split by code point, so that an emoji is one key press, not two surrogate halves.
  for (const char32_t character : QString::fromStdString(text).toUcs4()) {
    const int key =
        character == '\n' ? Qt::Key_Return : static_cast<int>(QChar::toUpper(character));
    SendKey(key, {}, character == '\n' ? QStringLiteral("\r") : QString::fromUcs4(&character, 1));
    Step();
  }
}

void EngineTest::PressKey(Key key, bool shift) {
  // In the order of Key.
  constexpr std::array kKeys{Qt::Key_unknown,  Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space,
                             Qt::Key_Tab,      Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,
                             Qt::Key_Down,     Qt::Key_Home,   Qt::Key_End,    Qt::Key_PageUp,
                             Qt::Key_PageDown, Qt::Key_Comma,  Qt::Key_Period};
  const Qt::Key code = kKeys.at(static_cast<std::size_t>(key));
  Qt::KeyboardModifiers modifiers;
  modifiers.setFlag(Qt::ShiftModifier, shift).setFlag(Qt::KeypadModifier, key == Key::KeypadPeriod);
  // Qt numbers the keys below Key_Escape by their character, so space, comma and period carry text
  // and the arrows do not.
  SendKey(code, modifiers, code < Qt::Key_Escape ? QString(QChar(code)) : QString());
  Step();
}

void EngineTest::PressKeys(const std::string& combination) {
  const QKeyCombination keys = QKeySequence(QString::fromStdString(combination))[0];
  SendKey(keys.key(), keys.keyboardModifiers(), {});
  Step();
}

void EngineTest::SendPointer(PointerAction action, Vector2 point, By by) {
  // The order of PointerAction must match the arrays of event types and states below.
  const auto index = static_cast<std::size_t>(action);
  if (by == By::Mouse || by == By::RightButton) {
    Qt::MouseButtons buttons;
    buttons.setFlag(Qt::LeftButton, held_.contains(By::Mouse));
    buttons.setFlag(Qt::RightButton, held_.contains(By::RightButton));
    const Qt::MouseButton button = by == By::Mouse ? Qt::LeftButton : Qt::RightButton;
    QMouseEvent event(
        std::array{QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease}[index],
        InWindow(point), OnDesktop(point), action == PointerAction::Move ? Qt::NoButton : button,
        buttons, {});
    QCoreApplication::sendEvent(&ListeningWindow(), &event);
  } else {
    // Qt begins a touch with the first finger and ends it with the last. A second finger pressed
    // while the first is down goes out as TouchUpdate, with its point marked Pressed.
    const bool alone = !held_.contains(by == By::Touch ? By::SecondTouch : By::Touch);
    const std::array types{QEvent::TouchBegin, QEvent::TouchUpdate, QEvent::TouchEnd};
    const std::array states{QEventPoint::Pressed, QEventPoint::Updated, QEventPoint::Released};
    const QPointingDevice screen({}, 1, QInputDevice::DeviceType::TouchScreen,
                                 QPointingDevice::PointerType::Finger,
                                 QInputDevice::Capability::Position, 2, 0);
    QTouchEvent event(
        alone ? types[index] : QEvent::TouchUpdate, &screen, {},
        {QEventPoint(static_cast<int>(by), states[index], InWindow(point), OnDesktop(point))});
    QCoreApplication::sendEvent(&ListeningWindow(), &event);
  }
  Step();
}

}  // namespace VostDigital
