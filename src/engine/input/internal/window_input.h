#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <variant>

#include <QEvent>
#include <QObject>

#include "engine/input/internal/pointers.h"
#include "engine/input/key_event.h"

class QKeyEvent;
class QMouseEvent;
class QQuickWindow;
class QTouchEvent;
class QWheelEvent;

namespace VostDigital {

struct KeyInput {
  KeyEvent event;
  // What `event.native` points to.
  std::unique_ptr<QEvent> copy;
};

// Keeps the window's input from Qt's items, and queues it for the next frame. Only what is meant
// for an EmbeddedInput goes on to Qt.
class WindowInput final : public QObject {
 public:
  using Input = std::variant<PointerInput, KeyInput>;

  explicit WindowInput(QQuickWindow& window);

  // The oldest; none when the queue is empty.
  std::optional<Input> Take();

 private:
  bool eventFilter(QObject* receiver, QEvent* event) override;

  // These give false for an event that Qt is to deliver.
  bool TakeWindowEvent(QEvent& event);
  bool TakeMouse(const QMouseEvent& event);
  bool TakeTouch(const QTouchEvent& event);
  bool TakeWheel(const QWheelEvent& event);
  bool TakeKey(const QEvent& event, KeyEvent key);

  Vector2 ToWorld(QPointF point) const;
  void Queue(PointerInput input);

  QQuickWindow& window_;
  std::deque<Input> queue_;
  // The gesture under way began on an EmbeddedInput.
  bool embeddedGesture_ = false;
};

}  // namespace VostDigital
