/*
 * Shows dialogs one at a time, in the order they were asked for. Show queues a dialog and starts
 * it if none is up; the message box then runs the pressed button's action and calls back into
 * ShowNext, which takes the next from the queue.
 */
#include "device/internal/window_dialogs.h"

#include <utility>

#include "engine/core/runtime.h"
#include "engine/graphics/text.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_manager.h"

namespace VostDigital {

REFLECT(MessageBox) {
  REFLECT_FIELD(title);
  REFLECT_FIELD(message);
  REFLECT_FIELD(firstCaption);
  REFLECT_FIELD(secondCaption);
  REFLECT_FIELD(secondButton);
  REFLECT_OPERATION(Confirm);
  REFLECT_OPERATION(Cancel);
}

void MessageBox::Fill(Dialog dialog, std::function<void()> closed) {
  dialog_ = std::move(dialog);
  closed_ = std::move(closed);

  const auto show = [](Text& label, const std::string& text) {
    label.setText(text);
    label.sceneObject().SetActive(!text.empty());
  };
  show(*title, dialog_.title);
  show(*message, dialog_.message);
  firstCaption->setText(dialog_.first.caption);
  secondButton->SetActive(dialog_.second.has_value());
  if (dialog_.second) secondCaption->setText(dialog_.second->caption);
}

void MessageBox::Close(const DialogButton& pressed) {
  // Taking the callback out first makes a second press, or one during the action, return at the
  // next line, so the action runs once.
  const auto closed = std::exchange(closed_, nullptr);
  if (!closed) return;
  sceneObject().SetActive(false);
  sceneObject().Destroy();
  if (pressed.action) Log::Guard(pressed.action);
  closed();
}

void WindowDialogs::Show(Dialog dialog) {
  waiting_.push_back(std::move(dialog));
  if (!shown_) ShowNext();
}

void WindowDialogs::ShowNext() {
  // Cleared before the queue is looked at, so isShowing turns false after the last dialog.
  shown_ = nullptr;
  if (waiting_.empty()) return;

  SceneObject& object = Service<SceneManager>().Instantiate("widgets/message_box");
  object.SurviveSceneLoads();
  shown_ = object.GetComponent<MessageBox>();
  if (!shown_) throw std::runtime_error("The message box widget has no MessageBox component.");
  // The callback holds a bare `this`, so the WindowDialogs must outlive the box on screen.
  shown_->Fill(std::move(waiting_.front()), [this] { ShowNext(); });
  waiting_.pop_front();
}

}  // namespace VostDigital
