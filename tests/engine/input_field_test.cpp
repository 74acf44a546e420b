/*
 * Types, pastes, clicks and composes text into the input fields of the StandardControls scene. The
 * fixture writes each submit and end of editing into told_, in order, so that a missing or doubled
 * event shows. Most tests then compare the field's text with what should have got in. Pasting goes
 * through the application's clipboard, which keeps its content until something else is copied.
 */
#include "engine/controls/input_field.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickWindow>

#include "engine/input/event_system.h"
#include "support/engine_test.h"

namespace VostDigital {
namespace {

using testing::ElementsAre;

class InputFieldTest : public EngineTest {
 protected:
  InputFieldTest() {
    Service<SceneManager>().LoadScene("StandardControls");
    Settle();
    field().onSubmit.AddListener(nullptr, [this](auto text) { told_.push_back("submit " + text); });
    field().onEndEdit.AddListener(nullptr, [this](auto text) { told_.push_back("end " + text); });
  }
  // Ends the runtime while told_ still exists. The listeners write to it, and members are gone by
  // the time the base class is destroyed.
  ~InputFieldTest() override { EndRuntime(); }

  static InputField& field() { return Find<InputField>("Name"); }
  void Paste(const char* text) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
    PressKeys("Ctrl+V");
  }

  std::vector<std::string> told_;
};

TEST_F(InputFieldTest, EditingEndsOnceByEnterEscapeOrLeaving) {
  Tap("Name");
  Type("Zoë x");
  PressKeys("Backspace");
  EXPECT_EQ(Find<Text>("Echo").text(), "Zoë ");
  EXPECT_FALSE(Find<Text>("Name/Hint").enabled());
  // Enter submits and ends the edit, yet the field keeps the keys, so the "a" after it starts a
  // second edit.
  Type("\na");
  // The first Escape ends the edit and is used up by it; with nothing left to end, the second one
  // passes through.
  PressKey(Key::Escape);
  EXPECT_FALSE(Service<EventSystem>().WentDown(Key::Escape));
  PressKey(Key::Escape);
  EXPECT_TRUE(Service<EventSystem>().WentDown(Key::Escape));

  PressKey(Key::Tab);
  PressKey(Key::Tab, true);
  // Coming back by Tab selects the whole text, so typing replaces it.
  Type("new");
  Click("Title");
  // No field is being edited now, so these keys go nowhere.
  Type("lost");
  Click("Name");
  // Destroying a field in use also ends its edit, which gives the second "end new".
  Find("Name").Destroy();
  Step();
  EXPECT_THAT(told_, ElementsAre("submit Zoë ", "end Zoë ", "end Zoë a", "end new", "end new"));
}

TEST_F(InputFieldTest, ThePointerPlacesTheCaretAndSelects) {
  field().setText("one two");
  const Vector2 start = Find("Name/Text").worldRect().PointAt({0, 0.5f});
  Click(start);
  // Typed at the very front, and kept as plain characters rather than read as markup.
  Type("<b>");
  EXPECT_EQ(field().text(), "<b>one two");

  field().setText("one two");
  // Waits, so that the click before does not count towards the double click that follows.
  Advance(1);
  Click(start + Vector2{12, 0});
  Click(start + Vector2{12, 0});
  // The double click has selected the word "one", which the 1 replaces.
  Type("1");
  EXPECT_EQ(field().text(), "1 two");

  // Runs from right to left and 5 past the start, so everything up to the first character is
  // selected.
  Drag(start + Vector2{200, 0}, {-205, 0});
  Paste("all");
  EXPECT_EQ(field().text(), "all");
}

TEST_F(InputFieldTest, OnlyWhatFitsTheContentTypeAndTheLimitGetsIn) {
  using enum InputField::ContentType;
  // Type, limit, what is entered and what is kept; a limit of 0 means none. The limit counts
  // characters, not bytes: three of "a😀é😀" are kept. A minus counts only in front, a number keeps
  // one decimal point and an address one @.
  const std::tuple<InputField::ContentType, int, const char*, const char*> cases[] = {
      {Standard, 3, "a😀é😀", "a😀é"},         {IntegerNumber, 0, "-1a-2.3", "-123"},
      {DecimalNumber, 0, "3,.5.1", "3.51"},    {Alphanumeric, 0, "a-é 1", "aé1"},
      {EmailAddress, 0, "a b@c@.d", "ab@c.d"}, {Pin, 4, "-12x345", "1234"},
  };
  Click("Name");
  for (const auto& [type, limit, entered, kept] : cases) {
    field().setContentType(type);
    field().characterLimit = limit;
    field().setText("");
    Type(entered);
    EXPECT_EQ(field().text(), kept);
    // Selects what was typed, so that the paste replaces it and has to pass the same filter.
    PressKeys("Ctrl+A");
    Paste(entered);
    EXPECT_EQ(field().text(), kept);
  }

  // A full field loses nothing to what is typed in front.
  PressKey(Key::Home);
  // The last case still holds: four digits at most. The 9 is turned away instead of pushing out
  // the 4.
  Type("9");
  EXPECT_EQ(field().text(), "1234");
}

TEST_F(InputFieldTest, OnlyAFieldOfSeveralLinesKeepsLineBreaks) {
  for (const auto& [name, kept] : {std::pair{"Name", "a b"}, std::pair{"Essay", "a\nb\n"}}) {
    Click(name);
    Paste("a\nb");
    Type("\n");
    EXPECT_EQ(Find<InputField>(name).text(), kept);
  }
}

TEST_F(InputFieldTest, APasswordCannotBeCopied) {
  Click("Password");
  // Leaves "se" on the clipboard, which a copy that worked would overwrite with "secret".
  Paste("se");
  Type("cret");
  PressKeys("Ctrl+A");
  PressKeys("Ctrl+C");
  EXPECT_EQ(Find<InputField>("Password").text(), "secret");
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "se");
}

TEST_F(InputFieldTest, ComposedTextKeepsItsPlaceAmongKeysOfTheSameFrame) {
  Click("Name");
  QQuickWindow& window = Service<Stage>().window();
  QFocusEvent activation(QEvent::FocusIn);
  QCoreApplication::sendEvent(&window, &activation);

  QKeyEvent before(QEvent::KeyPress, Qt::Key_N, {}, "n"),
      after(QEvent::KeyPress, Qt::Key_O, {}, "o");
  QInputMethodEvent composed;
  composed.setCommitString("ã");
  // All three events come before a single Step. The composed letter goes to the focus object and
  // the keys to the window, yet it must land between them.
  QCoreApplication::sendEvent(&window, &before);
  QCoreApplication::sendEvent(window.focusObject(), &composed);
  QCoreApplication::sendEvent(&window, &after);
  Step();
  EXPECT_EQ(field().text(), "não");
}

}  // namespace
}  // namespace VostDigital
