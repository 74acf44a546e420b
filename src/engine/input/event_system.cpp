/*
 * Hands the window's queued input to the scene in the Input phase, and updates the focus ring and
 * the cursor in the Draw phase. Pointer input goes to Pointers; a key goes to the selected object
 * and its ancestors, then to focus movement or submitting. The selection, the visibility of the
 * focus and the key that went down are the state these steps share.
 */
#include "engine/input/event_system.h"

#include <utility>

#include <QCursor>
#include <QQuickWindow>

#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"
#include "engine/graphics/raycast.h"
#include "engine/input/focus.h"
#include "engine/input/internal/focus_ring.h"
#include "engine/input/internal/pointers.h"
#include "engine/input/internal/window_input.h"
#include "engine/reflection/reflect.h"

namespace VostDigital {
namespace {

// Asks the object first, then its visual ancestors, until one handler takes the key.
bool OfferKey(const KeyEvent& event, const SceneObject* object) {
  for (; object; object = object->visualParent()) {
    for (KeyHandler* handler : HandlersOn<KeyHandler>(object)) {
      if (handler->OnKey(event)) return true;
    }
  }
  return false;
}

}  // namespace

EventSystem::EventSystem()
    : input_(std::make_unique<WindowInput>(Service<Stage>().window())),
      pointers_(std::make_unique<Pointers>(*this)),
      ring_(std::make_unique<FocusRing>()) {
  auto& loop = Service<FrameLoop>();
  loop.On(FrameLoop::Phase::Input, [this] { HandleInput(); });
  loop.On(FrameLoop::Phase::Draw, [this] {
    // MoveFocusTo raises the flag and a pointer press lowers it, so a click hides the ring without
    // losing the selection.
    ring_->Surround(focusVisible_ ? selected() : nullptr);
    ShowCursor();
  });
}

EventSystem::~EventSystem() = default;

// An inactive object stays stored and counts as selected again once it is active.
SceneObject* EventSystem::selected() const {
  return selected_ && selected_->activeInHierarchy() ? selected_.get() : nullptr;
}

void EventSystem::SetSelected(SceneObject* object) {
  if (object == selected_) return;
  Service<FrameLoop>().RequestFrame();
  // While OnDeselect runs nothing is selected, so a nested SetSelected can be recognized
  // afterwards.
  const SceneObject* old = std::exchange(selected_, nullptr);
  Send(old, &DeselectHandler::OnDeselect);
  // A listener of the old one may have chosen the next itself.
  if (selected_) return;
  selected_ = object;
  Send(object, &SelectHandler::OnSelect);
}

void EventSystem::Deselect(const SceneObject& object) {
  if (selected_ == &object) SetSelected(nullptr);
}

void EventSystem::MoveFocusTo(SceneObject& object) {
  focusVisible_ = true;
  ScrollIntoView(object);
  SetSelected(&object);
}

// Key::Other also stands for no key at all, so asking for it must give false.
bool EventSystem::WentDown(Key key) const { return key != Key::Other && key == wentDown_; }

Vector2 EventSystem::primaryPosition() const { return pointers_->primaryPosition(); }

bool EventSystem::isPrimaryHeld() const { return pointers_->isPrimaryHeld(); }

// wentDown_ lasts for one frame. If Tab and Enter wait together, Tab ends this loop and Enter
// stays queued for the frame requested here.
void EventSystem::HandleInput() {
  wentDown_ = Key::Other;
  pointers_->BeginFrame();

  while (const auto input = input_->Take()) {
    // Input is followed by one more frame, which finds the hover and any input that is left.
    Service<FrameLoop>().RequestFrame();
    if (const auto* pointer = std::get_if<PointerInput>(&*input)) {
      if (pointer->kind == PointerInput::Kind::Press) focusVisible_ = false;
      pointers_->Handle(*pointer);
      continue;
    }
    const KeyEvent& event = std::get<KeyInput>(*input).event;
    HandleKey(event);
    // Whoever polls a key must see it before what was typed after it.
    if (event.key != Key::Other) break;
  }
}

void EventSystem::HandleKey(const KeyEvent& event) {
  // An object that is selected but not reachable gets no keys, though Tab still moves on from it.
  SceneObject* target = selected() && IsReachable(*selected()) ? selected() : nullptr;
  if (event.key == Key::Escape) {
    // Escape counts as gone down only if nobody took it, unlike other keys, which are recorded
    // before they are offered. Repeats of Escape are dropped.
    if (!event.repeats && !OfferEscape(event, target)) wentDown_ = Key::Escape;
    return;
  }
  if (!event.repeats) wentDown_ = event.key;

  // Without a focus, the keys scroll what is in the middle of the screen.
  if (OfferKey(event, target ? target : FrontmostAt(Service<Stage>().screenSize() / 2))) return;
  if (event.key == Key::Tab) {
    if (SceneObject* next = NextFocus(selected(), event.shift)) MoveFocusTo(*next);
  } else if ((event.key == Key::Enter || event.key == Key::Space) && !event.repeats) {
    // The target's own submit handlers come before the scope. Space never reaches the scope, and
    // holding a key down does not submit again.
    if (!HandlersOn<SubmitHandler>(target).empty()) return Send(target, &SubmitHandler::OnSubmit);
    const FocusScope* scope = FocusScope::Frontmost();
    if (scope && event.key == Key::Enter) scope->onSubmit.Invoke();
  }
}

bool EventSystem::OfferEscape(const KeyEvent& event, SceneObject* target) {
  // Looked up before OnCancel, so that a scope opened by a listener does not receive the same
  // Escape. With a scope present the key counts as taken, and key handlers are not asked.
  const FocusScope* scope = FocusScope::Frontmost();
  Send(target, &CancelHandler::OnCancel);
  if (!scope) return OfferKey(event, target);
  scope->onCancel.Invoke();
  return true;
}

void EventSystem::ShowCursor() {
  SceneObject* hovered = pointers_->hovered();
  // Over embedded input the cursor is left as it is.
  if (!HandlersOn<EmbeddedInput>(hovered).empty()) return;
  const auto sources = HandlersOn<CursorSource>(FindHandler<CursorSource>(hovered));
  const Cursor cursor = sources.empty() ? Cursor::Arrow : sources.front()->cursor();
  // The cursor's value is the index, so the array must keep the order of the Cursor enumeration.
  const Qt::CursorShape shape = std::array{Qt::ArrowCursor, Qt::PointingHandCursor,
                                           Qt::IBeamCursor}[static_cast<int>(cursor)];
  QQuickWindow& window = Service<Stage>().window();
  if (window.cursor().shape() != shape) window.setCursor(shape);
}

REFLECT(EventSystemSettings) { REFLECT_ALIAS(pixelDragThreshold, setPixelDragThreshold); }

// The value lives in the EventSystem service, so all settings objects read and write the same one.
int EventSystemSettings::pixelDragThreshold() const {
  return Service<EventSystem>().pixelDragThreshold;
}

void EventSystemSettings::setPixelDragThreshold(int pixels) {
  Service<EventSystem>().pixelDragThreshold = pixels;
}

REFLECT(EmbeddedInput) {}

}  // namespace VostDigital
