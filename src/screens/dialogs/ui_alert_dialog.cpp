/*
 * Builds a dialog at run time by copying a model button and a model input field into containers.
 * The Show methods fill in the texts and add the controls; the date and time forms share Ask,
 * which differs only in the Question it gets. Buttons made with Closing end the dialog whatever
 * the action does, while the OK button of Ask first needs an answer that its reader accepts.
 * Destroying the object takes effect at the end of the frame, and the callbacks rely on that to
 * read fields and run actions after asking for it.
 */
#include "screens/dialogs/ui_alert_dialog.h"

#include <regex>

#include "engine/graphics/canvas.h"
#include "engine/reflection/reflect.h"
#include "engine/values/date_time.h"

namespace VostDigital::TavioStudio {

namespace {

std::optional<std::string> ReadTypedDate(const std::string& typed) {
  std::smatch parts;
  // The \2 asks for the same separator twice, or none twice: "04/03/2021" and "04032021" both give
  // "2021-03-04", while "04/03-2021" is refused. The pattern checks only the shape; the parser
  // below decides whether the date stands.
  if (!std::regex_match(typed, parts, std::regex(R"((\d\d)([/-]?)(\d\d)\2(\d{4}))"))) return {};
  std::string date = parts.format("$4-$3-$1");
  return DateTime::Parse(date) ? std::optional(date) : std::nullopt;
}

std::optional<std::string> ReadTypedTime(const std::string& typed) {
  std::smatch parts;
  // Hours need two digits and end at 23, so "0745" and "07:45" both give "07:45", but "7:45" and
  // "24:00" give nothing.
  if (!std::regex_match(typed, parts, std::regex(R"(([01]\d|2[0-3]):?([0-5]\d))"))) return {};
  return parts.format("$1:$2");
}

template <class Control>
Control& CopyInto(SceneObject& container, const Control& model) {
  SceneObject& copy = model.sceneObject().Instantiate(&container);
  // The copy is switched on because the model may be kept inactive. The container is switched on
  // too, so one that starts inactive appears only when something is put in it.
  copy.setLocalScale({1, 1});
  copy.SetActive(true);
  container.SetActive(true);
  return *copy.GetComponent<Control>();
}

}  // namespace

REFLECT(UIAlertDialog) {
  REFLECT_FIELD(titleText);
  REFLECT_FIELD(messageText);
  REFLECT_FIELD(buttonBase);
  REFLECT_FIELD(inputFieldBase);
  REFLECT_FIELD(labelContainer);
  REFLECT_FIELD(inputFieldContainer);
  REFLECT_FIELD(buttonContainer);
  REFLECT_FIELD(twoButtonsContainer);
}

void UIAlertDialog::ShowButtonDialog(const std::string& title, const std::string& message,
                                     const std::vector<std::string>& options,
                                     std::vector<Action> actions,
                                     std::optional<int> preferredOption) {
  titleText->setText(title);
  messageText->setText(message);
  SceneObject& container = options.size() == 2 ? *twoButtonsContainer : *buttonContainer;
  // Missing actions become empty ones, which Closing accepts, and surplus ones are dropped.
  // Without this, actions[i] could read past the end.
  actions.resize(options.size());
  for (int i = 0; i < std::ssize(options); ++i) {
    const Button& button = AddButton(container, options[i], Closing(std::move(actions[i])));
    auto* caption = button.sceneObject().GetComponentInChildren<Text>();
    // An empty preferredOption equals no index, so then no caption is made bold.
    if (caption && i == preferredOption) caption->setFontWeight(Text::kBold);
  }
  // Both buttons must exist before the first can move behind the second. In a container that held
  // nothing else, "Yes", "No" becomes "No", "Yes".
  if (options.size() == 2) container.children().front()->SetSiblingIndex(1);
}

void UIAlertDialog::ShowLoginDialog(const std::string& title, const std::string& message,
                                    const std::string& usernamePlaceholder,
                                    const std::string& passwordPlaceholder,
                                    const std::vector<std::string>& options,
                                    std::vector<LoginAction> actions) {
  titleText->setText(title);
  messageText->setText(message);
  const InputField& username = AddField(InputField::ContentType::Standard, usernamePlaceholder);
  const InputField& password = AddField(InputField::ContentType::Password, passwordPlaceholder);
  actions.resize(options.size());
  for (std::size_t i = 0; i < options.size(); ++i) {
    // The fields are captured by reference, so the texts are those at the time of the press.
    // Closing has asked for destruction by then, but the fields last until the end of the frame.
    AddButton(*buttonContainer, options[i], Closing([&, action = std::move(actions[i])] {
      if (action) action(username.text(), password.text());
    }));
  }
}

void UIAlertDialog::ShowDateDialog(int year, int month, int day, TextAction ok, Action cancel) {
  const std::string date = fmt::format("{:02}/{:02}/{:04}", day, month, year);
  Ask({"Pick a date", "dd/MM/yyyy", date, ReadTypedDate}, std::move(ok), std::move(cancel));
}

void UIAlertDialog::ShowTimeDialog(TextAction ok, Action cancel) {
  const DateTime::Parts now = DateTime::Now().parts();
  const std::string time = fmt::format("{:02}:{:02}", now.hour, now.minute);
  Ask({"Pick a time", "HH:mm", time, ReadTypedTime}, std::move(ok), std::move(cancel));
}

void UIAlertDialog::Start() {
  if (auto* canvas = sceneObject().GetComponent<Canvas>()) canvas->setSortingOrder(32766);
}

void UIAlertDialog::Ask(const Question& question, TextAction ok, Action cancel) {
  titleText->setText(question.title);
  messageText->sceneObject().SetActive(false);

  InputField& field = AddField(InputField::ContentType::Custom, question.pattern);
  field.inputType = InputField::InputType::Standard;
  field.keyboardType = InputField::KeyboardType::NumbersAndPunctuation;
  field.characterValidation = InputField::CharacterValidation::None;
  // The pattern is as long as the longest accepted answer, 10 characters for "dd/MM/yyyy" and 5
  // for "HH:mm".
  field.characterLimit = static_cast<int>(question.pattern.size());
  for (Text* text : field.sceneObject().GetComponentsInChildren<Text>()) {
    text->setAlignment(Alignment::MiddleCenter);
  }
  field.setText(question.startingText);
  const auto colour = [&field](Color color) {
    field.textComponent->setColor(color);
    field.sceneObject().MarkChanged();
  };
  // A refused answer stays red only until the next change to the text.
  field.onValueChanged.AddListener(this, [colour](const std::string&) { colour(Color::Black()); });

  // Closing would end the dialog before the text is read, so this button does its own closing,
  // after the check. It copies the reader out of the question, which is a temporary of the caller
  // and is gone when the button is pressed.
  AddButton(*buttonContainer, "OK",
            [this, &field, colour, ok = std::move(ok), read = question.read] {
              const auto answer = read(field.text());
              if (!answer) return colour(Color::Red());
              sceneObject().Destroy();
              if (ok) ok(*answer);
            });
  AddButton(*buttonContainer, "Cancel", Closing(std::move(cancel)));
}

Button& UIAlertDialog::AddButton(SceneObject& container, const std::string& caption,
                                 Action onClick) {
  Button& button = CopyInto(container, *buttonBase);
  if (auto* text = button.sceneObject().GetComponentInChildren<Text>()) text->setText(caption);
  button.onClick.AddListener(this, std::move(onClick));
  return button;
}

InputField& UIAlertDialog::AddField(InputField::ContentType type, const std::string& placeholder) {
  InputField& field = CopyInto(*inputFieldContainer, *inputFieldBase);
  field.setContentType(type);
  field.lineType = InputField::LineType::SingleLine;
  // The placeholder can be a graphic other than a text, and is then left as it is.
  if (auto* text = dynamic_cast<Text*>(field.placeholder.get())) text->setText(placeholder);
  return field;
}

UIAlertDialog::Action UIAlertDialog::Closing(Action action) {
  return [this, action = std::move(action)] {
    // It goes at the end of the frame, and so also when the action throws.
    sceneObject().Destroy();
    if (action) action();
  };
}

}  // namespace VostDigital::TavioStudio
