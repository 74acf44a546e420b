/*
 * Holds the text of a field and passes keys, pointer positions and focus on to a TextEditor, which
 * does the editing. editor() makes that editor when it is first needed and brings it up to date.
 * After a key and at the end of editing, AdoptEdit takes the editor's text into text_ under the
 * field's rules. focused_ is set only once an editor exists, so code that has checked it may use
 * editor_ directly.
 */
#include "engine/controls/input_field.h"

#include "engine/controls/internal/text_editor.h"
#include "engine/controls/internal/text_rules.h"
#include "engine/core/runtime.h"
#include "engine/input/event_system.h"
#include "engine/reflection/reflect.h"

namespace VostDigital {

REFLECT(InputField) {
  REFLECT_FIELD(textComponent);
  REFLECT_FIELD(placeholder);
  REFLECT_FIELD(selectionColor);
  REFLECT_PROPERTY(contentType, setContentType);
  REFLECT_FIELD(lineType);
  REFLECT_FIELD(inputType);
  REFLECT_FIELD(keyboardType);
  REFLECT_FIELD(characterValidation);
  REFLECT_FIELD(characterLimit);
  REFLECT_FIELD(readOnly);
  REFLECT_PROPERTY(text, setText);
  REFLECT_FIELD(onValueChanged);
  REFLECT_FIELD(onEndEdit);
  REFLECT_FIELD(onSubmit);
  REFLECT_OPERATION(SetTextWithoutNotify);
  REFLECT_OPERATION(ActivateInputField);
  REFLECT_OPERATION(DeactivateInputField);
}

InputField::InputField() = default;

InputField::~InputField() = default;

void InputField::setText(const std::string& text) {
  const std::string before = text_;
  SetTextWithoutNotify(text);
  // Compared after the cut: with a limit of 3, setting "abcd" over "abc" raises nothing.
  if (isAwake() && text_ != before) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
  const QString kept =
      TextRules{.limit = characterLimit}.Admit({}, QString::fromStdString(text), {});
  text_ = kept.toStdString();
  // An equal text is not written again, which leaves the caret where it is.
  if (editor_ && editor_->text() != kept) editor_->SetText(kept, kept.size());
  sceneObject().MarkChanged();
}

void InputField::setContentType(ContentType type) {
  contentType_ = type;
  if (type == ContentType::Custom) return;

  using Validation = CharacterValidation;
  // In the order of ContentType.
  constexpr std::pair<KeyboardType, Validation> kKinds[] = {
      {KeyboardType::Default, Validation::None},
      {KeyboardType::NumberPad, Validation::Integer},
      {KeyboardType::NumbersAndPunctuation, Validation::Decimal},
      {KeyboardType::Default, Validation::Alphanumeric},
      {KeyboardType::EmailAddress, Validation::EmailAddress},
      {KeyboardType::Default, Validation::None},
      {KeyboardType::NumberPad, Validation::Digit},
  };
  // The type is the index: Pin is 6 and takes the last row. Custom has no row, so it must have
  // returned above.
  std::tie(keyboardType, characterValidation) = kKinds[static_cast<int>(type)];
  const bool secret = type == ContentType::Password || type == ContentType::Pin;
  inputType = secret ? InputType::Password : InputType::Standard;
  if (isAwake()) sceneObject().MarkChanged();
}

void InputField::ActivateInputField() {
  if (focused_ || !IsUsable() || !editor()) return;
  // Set before Select, whose OnSelect would otherwise activate the field a second time.
  focused_ = true;
  Select();
  editor_->Begin();
  ShowCurrentState();
}

void InputField::DeactivateInputField() {
  // Deselecting, disabling and LateUpdate may all end the same edit; only the first call gets past
  // here, so onEndEdit is raised once.
  if (!std::exchange(focused_, false)) return;
  selecting_ = false;
  // End commits what the input method is still composing, so the text is adopted after it.
  editor_->End();
  AdoptEdit();
  ShowCurrentState();
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(PointerEvent& event) {
  Selectable::OnPointerDown(event);
  // Remembered so that the click ending this gesture does not place the caret again and lose a
  // selection made by dragging.
  pressHandled_ = Accepts(event);
  if (pressHandled_) BeginAt(event);
}

void InputField::OnPointerClick(PointerEvent& event) {
  // A derived field may pass over the press, and leave it to the click.
  if (!std::exchange(pressHandled_, false) && Accepts(event)) BeginAt(event);
}

void InputField::OnBeginDrag(PointerEvent& event) { selecting_ = focused_ && Accepts(event); }

void InputField::OnDrag(PointerEvent& event) {
  if (selecting_) editor_->SelectTo(event.position);
}

void InputField::OnScroll(PointerEvent& event) {
  if (editor_ && editor_->Scroll(event.scrollDelta.y)) return;
  // The search starts at the parent, so the field does not find itself.
  Send(FindHandler<ScrollHandler>(sceneObject().visualParent()), &ScrollHandler::OnScroll, event);
}

bool InputField::OnKey(const KeyEvent& event) {
  if (event.key == Key::Tab || !hasSelection()) return false;
  if (!focused_) {
    // Typing takes the editing up again.
    if (event.key != Key::Enter && !event.character) return false;
    // A held Enter is swallowed, so that it does not submit again and again.
    if (event.key == Key::Enter && event.repeats) return true;
    // The key goes on below, so the first character typed is not lost, and an Enter in a single
    // line submits at once.
    ActivateInputField();
    if (!focused_) return false;
  }

  if (event.key == Key::Escape) {
    DeactivateInputField();
    return true;
  }
  if (event.key == Key::Enter && !isMultiLine()) {
    if (event.repeats) return true;
    onSubmit.Invoke(text_);
    DeactivateInputField();
    // A dialog around the field takes the key as its confirmation.
    return false;
  }
  if (TextEditor* target = editor()) target->Deliver(*event.native);
  AdoptEdit();
  return true;
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  // Already focused when ActivateInputField made the selection; a click therefore does not select
  // the whole text.
  if (focused_) return;
  ActivateInputField();
  // One key would otherwise replace a whole essay.
  if (focused_ && !isMultiLine() && Service<EventSystem>().isFocusVisible()) editor_->SelectAll();
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  DeactivateInputField();
}

Selectable::SelectionState InputField::currentSelectionState() const {
  return focused_ ? SelectionState::Selected : Selectable::currentSelectionState();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::LateUpdate() {
  if (!IsInteractable()) DeactivateInputField();
  // Nothing announces a change of the settings or of the text component's look.
  editor();
  ShowPlaceholder();
}

bool InputField::isMultiLine() const {
  return lineType == LineType::MultiLine && inputType != InputType::Password;
}

TextEditor* InputField::editor() {
  if (!textComponent) return nullptr;
  // The two kinds of editor are built from different items, so a change of kind needs a new one.
  // It starts from text_ and, during an edit, takes the focus again.
  if (!editor_ || editor_->isMultiLine() != isMultiLine()) {
    editor_ = std::make_unique<TextEditor>(isMultiLine());
    editor_->SetText(QString::fromStdString(text_), QString::fromStdString(text_).size());
    if (focused_) editor_->Begin();
  }
  editor_->Follow(*this);
  return editor_.get();
}

void InputField::Draw(QQuickItem&) {
  editor();
  ShowPlaceholder();
}

void InputField::ShowPlaceholder() {
  // While a word is being composed text_ may still be empty, yet the placeholder must not lie
  // under it.
  if (placeholder) placeholder->setEnabled(text_.empty() && !(editor_ && editor_->isComposing()));
}

void InputField::BeginAt(const PointerEvent& event) {
  ActivateInputField();
  // Activating puts the caret at the end, so the point is applied afterwards.
  if (focused_) editor_->PlaceCaret(event.position, event.clickCount);
}

void InputField::AdoptEdit() {
  const TextRules rules{characterValidation, characterLimit, !isMultiLine()};
  const QString edited = editor_->text();
  const auto [text, caret] = rules.Review(QString::fromStdString(text_), edited, editor_->caret());
  // Written back only where the rules changed something; otherwise the editor keeps its own caret.
  if (text != edited) editor_->SetText(text, caret);
  // text_ is replaced before the event, so a listener that reads text() gets the new value.
  if (std::exchange(text_, text.toStdString()) != text.toStdString()) onValueChanged.Invoke(text_);
}

}  // namespace VostDigital
