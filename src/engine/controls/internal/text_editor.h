#pragma once

#include <memory>

#include <QString>
#include <QVariantMap>

#include "engine/controls/input_field.h"

namespace VostDigital {

// Qt's text editor, as an input field uses it. It gets no events but those handed to it here.
class TextEditor {
 public:
  explicit TextEditor(bool multiLine);
  ~TextEditor();

  bool isMultiLine() const { return multiLine_; }
  // Takes the field's settings, and the place and the look of its text component.
  void Follow(const InputField& field);

  QString text() const;
  qsizetype caret() const;
  // An input method shows text that it has not handed over yet.
  bool isComposing() const;
  void SetText(const QString& text, qsizetype caret);

  // Between these two it shows the caret and has the input method.
  void Begin();
  void End();
  void Deliver(QEvent& keyOrInputMethodEvent);

  // A second click selects the word there, a third everything.
  void PlaceCaret(Vector2 worldPoint, int clickCount);
  void SelectTo(Vector2 worldPoint);
  void SelectAll();
  // False when all lines are in view.
  bool Scroll(float notches);

 private:
  int PositionAt(Vector2 worldPoint) const;

  bool multiLine_;
  // Clips the editor, which is its child.
  std::unique_ptr<QQuickItem> frame_;
  QQuickItem* editor_;
  QVariantMap settings_;
};

}  // namespace VostDigital
