#pragma once

#include <memory>
#include <string>

#include "engine/controls/selectable.h"
#include "engine/core/event.h"
#include "engine/graphics/text.h"

namespace VostDigital {

class TextEditor;

// Text entry. It is being edited from a click or its selection until the focus leaves, Escape is
// pressed, or Enter is in a single line.
class InputField : public Selectable,
                   public PointerClickHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler,
                   public KeyHandler,
                   public Drawn {
  REFLECTED(InputField, Selectable)

 public:
  enum class ContentType {
    Standard,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    EmailAddress,
    Password,
    Pin,
    Custom,
  };
  enum class LineType { SingleLine, MultiLine };
  enum class InputType { Standard, Password };
  enum class KeyboardType { Default, NumbersAndPunctuation, NumberPad, PhonePad, EmailAddress };
  enum class CharacterValidation { None, Digit, Integer, Decimal, Alphanumeric, EmailAddress };

  // Gives the text its rectangle, font, colour and alignment. Its own text is not used.
  Ref<Text> textComponent;
  // Enabled while the field is empty.
  Ref<Graphic> placeholder;
  Color selectionColor = ToColor({168, 206, 255, 192});
  // A password is always a single line.
  LineType lineType = LineType::SingleLine;
  InputType inputType = InputType::Standard;
  // What an on-screen keyboard offers.
  KeyboardType keyboardType = KeyboardType::Default;
  // For what is typed or pasted; setText takes any characters.
  CharacterValidation characterValidation = CharacterValidation::None;
  // In characters. 0 is any number.
  int characterLimit = 0;
  bool readOnly = false;
  // Enter raises onSubmit, then onEndEdit.
  Event<std::string> onValueChanged, onEndEdit, onSubmit;

  InputField();
  ~InputField() override;

  const std::string& text() const { return text_; }
  // Cut to the limit. A change puts the caret at the end.
  void setText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);
  ContentType contentType() const { return contentType_; }
  // Any but Custom also sets the input type, the keyboard type and the validation.
  void setContentType(ContentType type);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerClick(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent&) override { selecting_ = false; }
  void OnScroll(PointerEvent& event) override;
  bool OnKey(const KeyEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;
  Cursor cursor() const override { return IsInteractable() ? Cursor::IBeam : Cursor::Arrow; }

 protected:
  SelectionState currentSelectionState() const override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  bool isMultiLine() const;
  // Made, or brought up to date with the settings. Null without a text component.
  TextEditor* editor();
  void Draw(QQuickItem& item) override;
  void ShowPlaceholder();
  void BeginAt(const PointerEvent& event);
  // Takes over what the editor holds, as far as it is allowed.
  void AdoptEdit();

  std::string text_;
  ContentType contentType_ = ContentType::Standard;
  bool focused_ = false, selecting_ = false;
  // The press of the present gesture has placed the caret.
  bool pressHandled_ = false;
  std::unique_ptr<TextEditor> editor_;
};

}  // namespace VostDigital
