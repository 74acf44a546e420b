#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/controls/button.h"
#include "engine/controls/input_field.h"

namespace VostDigital::TavioStudio {

// A dialog inside the app's own UI, made from the widget "widgets/alert_dialog". It is shown once
// and destroys its object when a button is pressed. Action i belongs to option i; a button without
// one only closes the dialog.
class UIAlertDialog : public Component {
  REFLECTED(UIAlertDialog, Component)

 public:
  using Action = std::function<void()>;
  using TextAction = std::function<void(const std::string&)>;
  using LoginAction = std::function<void(const std::string& username, const std::string& password)>;

  Ref<Text> titleText, messageText;
  // Copied for each button and field.
  Ref<Button> buttonBase;
  Ref<InputField> inputFieldBase;
  Ref<SceneObject> labelContainer, inputFieldContainer, buttonContainer, twoButtonsContainer;

  // Two options stand side by side, the first on the right. The preferred one is bold.
  void ShowButtonDialog(const std::string& title, const std::string& message,
                        const std::vector<std::string>& options, std::vector<Action> actions = {},
                        std::optional<int> preferredOption = {});
  void ShowLoginDialog(const std::string& title, const std::string& message,
                       const std::string& usernamePlaceholder,
                       const std::string& passwordPlaceholder,
                       const std::vector<std::string>& options,
                       std::vector<LoginAction> actions = {});
  // These two stay open, with the text in red, until it is a date or a time. `ok` gets
  // "2021-03-04" or "07:45".
  void ShowDateDialog(int year, int month, int day, TextAction ok, Action cancel);
  void ShowTimeDialog(TextAction ok, Action cancel);

 protected:
  void Start() override;

 private:
  struct Question {
    std::string title, pattern, startingText;
    std::optional<std::string> (*read)(const std::string& typed);
  };

  void Ask(const Question& question, TextAction ok, Action cancel);
  Button& AddButton(SceneObject& container, const std::string& caption, Action onClick);
  InputField& AddField(InputField::ContentType type, const std::string& placeholder);
  // `action`, which may be empty, and then the end of the dialog.
  Action Closing(Action action);
};

}  // namespace VostDigital::TavioStudio
