/*
 * Runs a Qt Quick TextInput or TextEdit on behalf of an input field. The constructor builds a
 * clipping frame with the editor as its child, and Follow hangs the frame on the text component's
 * item and copies its look. All else goes through properties and methods called by name, so the
 * names here must match those in the QML. Begin and End enclose an edit, and positions come in as
 * world points that PositionAt converts.
 */
#include "engine/controls/internal/text_editor.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQuickItem>

#include "engine/core/runtime.h"
#include "engine/graphics/qt_color.h"

namespace VostDigital {
namespace {

// The frame is a little wider than the text, for the caret at either end.
constexpr char kLineEditorQml[] = R"(import QtQuick
Item {
  anchors { fill: parent; leftMargin: -2; rightMargin: -2 }
  clip: true
  TextInput {
    anchors { fill: parent; leftMargin: 2; rightMargin: 2 }
    activeFocusOnPress: false; persistentSelection: true
    maximumLength: 1e9; passwordCharacter: "\u2022"
    function caretAt(x: real, y: real): int { return positionAt(x, y) }
  }
})";

// -y is the offset in view, held between 0 and range: text of 300 in a frame of 100 scrolls by 200
// at most. The caret moves it no further than needed: from offset 0, a caret from 110 to 130
// scrolls to 30.
constexpr char kPageEditorQml[] = R"(import QtQuick
Item {
  anchors { fill: parent; leftMargin: -2; rightMargin: -2 }
  clip: true
  TextEdit {
    property real scrolled
    readonly property real range: height - parent.height
    x: 2; y: -Math.max(0, Math.min(scrolled, range))
    width: parent.width - 4; height: Math.max(implicitHeight, parent.height)
    activeFocusOnPress: false; persistentSelection: true
    textFormat: TextEdit.PlainText; wrapMode: TextEdit.Wrap
    function caretAt(x: real, y: real): int { return positionAt(x, y) }
    onCursorRectangleChanged: if (cursorVisible) {
      scrolled = Math.min(cursorRectangle.top, Math.max(-y, cursorRectangle.bottom - parent.height))
    }
  }
})";

Qt::InputMethodHints HintsFor(const InputField& field) {
  // In the order of KeyboardType.
  constexpr std::array kKeyboards{Qt::ImhNone, Qt::ImhPreferNumbers, Qt::ImhDigitsOnly,
                                  Qt::ImhDialableCharactersOnly, Qt::ImhEmailCharactersOnly};
  // A new KeyboardType needs its entry here, else at() throws.
  return kKeyboards.at(static_cast<std::size_t>(field.keyboardType));
}

}  // namespace

TextEditor::TextEditor(bool multiLine)
    : multiLine_(multiLine),
      frame_(Service<Stage>().CreateItem(multiLine ? kPageEditorQml : kLineEditorQml, {})),
      editor_(frame_->childItems().front()) {}

TextEditor::~TextEditor() = default;

void TextEditor::Follow(const InputField& field) {
  // Requires a text component; the field checks that before it calls.
  const Text& look = *field.textComponent;
  frame_->setParentItem(Service<Stage>().ItemOf(look.sceneObject()));

  // Alignments count along rows of three: 5 is 2 across and 1 down, so right and centred
  // vertically.
  const auto alignment = static_cast<std::size_t>(look.alignment());
  const QColor color = ToQColor(look.color() * look.tint());
  QVariantMap settings{
      {"font", look.qtFont()},
      {"color", color},
      {"selectedTextColor", color},
      {"selectionColor", ToQColor(field.selectionColor)},
      {"horizontalAlignment",
       std::array<int, 3>{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight}[alignment % 3]},
      {"verticalAlignment",
       std::array<int, 3>{Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom}[alignment / 3]},
      {"inputMethodHints", HintsFor(field).toInt()},
      {"readOnly", field.readOnly},
  };
  // In its password mode Qt also refuses to copy, and keeps the text from the input method.
  constexpr int kNormalEcho = 0, kPasswordEcho = 2;
  const bool secret = field.inputType == InputField::InputType::Password;
  // Only TextInput has an echo mode.
  if (!multiLine_) settings.insert("echoMode", secret ? kPasswordEcho : kNormalEcho);

  for (const auto& [name, value] : settings.asKeyValueRange()) {
    // The field calls this again and again, so only settings that differ from the last ones reach
    // the item.
    if (settings_.value(name) != value) editor_->setProperty(name.toLatin1(), value);
  }
  settings_ = settings;
}

QString TextEditor::text() const { return editor_->property("text").toString(); }

qsizetype TextEditor::caret() const {
  return std::min<qsizetype>(editor_->property("cursorPosition").toInt(), text().size());
}

bool TextEditor::isComposing() const { return editor_->property("inputMethodComposing").toBool(); }

void TextEditor::SetText(const QString& text, qsizetype caret) {
  editor_->setProperty("text", text);
  // An idle line shows its start.
  const bool editing = editor_->hasFocus();
  // Set after the text, since the position has to exist in the new one.
  editor_->setProperty("cursorPosition", editing ? static_cast<int>(caret) : 0);
}

void TextEditor::Begin() {
  editor_->forceActiveFocus();
  editor_->setProperty("cursorVisible", true);
  editor_->setProperty("cursorPosition", static_cast<int>(text().size()));
  QGuiApplication::inputMethod()->show();
}

void TextEditor::End() {
  // Comes before the focus is dropped, so the word being composed still lands in this editor.
  QGuiApplication::inputMethod()->commit();
  QGuiApplication::inputMethod()->hide();
  editor_->setFocus(false);
  editor_->setProperty("cursorVisible", false);
  editor_->setProperty("cursorPosition", 0);
  // The selection is persistent and would outlast the focus.
  QMetaObject::invokeMethod(editor_, "deselect");
}

void TextEditor::Deliver(QEvent& keyOrInputMethodEvent) {
  // Delivered before the call returns, so the field can read the edited text right after it.
  QCoreApplication::sendEvent(editor_, &keyOrInputMethodEvent);
}

void TextEditor::PlaceCaret(Vector2 worldPoint, int clickCount) {
  QMetaObject::invokeMethod(editor_, "deselect");
  editor_->setProperty("cursorPosition", PositionAt(worldPoint));
  // Acts on the word at the caret just placed.
  if (clickCount == 2) QMetaObject::invokeMethod(editor_, "selectWord");
  if (clickCount > 2) SelectAll();
}

void TextEditor::SelectTo(Vector2 worldPoint) {
  // Keeps the selection's other end where the press put the caret.
  QMetaObject::invokeMethod(editor_, "moveCursorSelection", Q_ARG(int, PositionAt(worldPoint)));
}

void TextEditor::SelectAll() { QMetaObject::invokeMethod(editor_, "selectAll"); }

bool TextEditor::Scroll(float notches) {
  // TextInput has no such property and reads as 0, like a page that fits; the field then passes
  // the scroll on.
  if (editor_->property("range").toReal() <= 0) return false;
  constexpr qreal kNotch = 48;
  // Starts from the offset in view, as `scrolled` may lie beyond the range. From 100, one notch up
  // gives 52.
  editor_->setProperty("scrolled", -editor_->y() - notches * kNotch);
  return true;
}

int TextEditor::PositionAt(Vector2 worldPoint) const {
  const QPointF point =
      editor_->mapFromScene({worldPoint.x, Service<Stage>().screenSize().y - worldPoint.y});
  int position = 0;
  // Both editors declare caretAt alike, so one call serves either.
  QMetaObject::invokeMethod(editor_, "caretAt", Q_RETURN_ARG(int, position),
                            Q_ARG(double, point.x()), Q_ARG(double, point.y()));
  return position;
}

}  // namespace VostDigital
