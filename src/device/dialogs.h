#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/routine.h"

namespace VostDigital {

struct DialogButton {
  std::string caption;
  // May be empty. It can outlive the scene that made it, so it holds components by Ref.
  std::function<void()> action;
};

struct Dialog {
  std::string title, message;
  // Enter presses the first button. Escape presses the second, or the only one.
  DialogButton first;
  std::optional<DialogButton> second;
};

// Message boxes above everything else, one at a time in the order of asking. They survive scene
// loads. A button closes its box and then runs its action, inside a frame.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // Show({"Error", text, {"OK"}});  Show({title, text, {"Retry", retry}, DialogButton{"Cancel"}});
  virtual void Show(Dialog dialog) = 0;
  // A box is on screen, waiting for an answer.
  virtual bool isShowing() const = 0;
  // Shows two buttons and waits: true for the first. The box stays if the routine is stopped.
  Task<bool> Ask(std::string title, std::string message, std::string first, std::string second);
};

}  // namespace VostDigital
