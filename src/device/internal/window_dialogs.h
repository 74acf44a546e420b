#pragma once

#include <deque>

#include "device/dialogs.h"
#include "engine/scene/component.h"

namespace VostDigital {

class Text;

// The component of scenes/widgets/message_box.yaml.
class MessageBox : public Component {
  REFLECTED(MessageBox, Component)

 public:
  Ref<Text> title, message, firstCaption, secondCaption;
  Ref<SceneObject> secondButton;

  // `closed` is called once, after the action of the button that was pressed.
  void Fill(Dialog dialog, std::function<void()> closed);
  void Confirm() { Close(dialog_.first); }
  void Cancel() { Close(dialog_.second ? *dialog_.second : dialog_.first); }

 private:
  void Close(const DialogButton& pressed);

  Dialog dialog_;
  std::function<void()> closed_;
};

// Dialogs drawn in the player's own window.
class WindowDialogs final : public Dialogs {
 public:
  void Show(Dialog dialog) override;
  bool isShowing() const override { return shown_ != nullptr; }

 private:
  void ShowNext();

  std::deque<Dialog> waiting_;
  Ref<MessageBox> shown_;
};

}  // namespace VostDigital
