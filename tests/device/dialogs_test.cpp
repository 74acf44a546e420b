/*
 * Shows message boxes over a page whose single button covers the screen, and plays clicks, taps,
 * keys and the wheel on them. Actions and answers write a word into the shared list "pressed", so
 * its exact content proves both which button reacted and that the page below did not. Dialogs wait
 * in a queue, and closing one brings up the next.
 */
#include "device/internal/window_dialogs.h"
#include "engine/controls/button.h"
#include "engine/graphics/stage.h"
#include "engine/graphics/text.h"
#include "engine/input/event_system.h"
#include "support/engine_test.h"

namespace VostDigital {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DialogsTest : public EngineTest {
 protected:
  DialogsTest() {
    Service<Stage>().Resize({412, 892});
    LoadPage();
  }

  // One button that fills the screen, as high up as a full-screen video lies.
  void LoadPage() {
    LoadScene("[{Canvas: {sortingOrder: 9999}, children: [{name: Page, Image: {}, Button: {}}]}]");
    Find<Button>("Page").onClick.AddListener(nullptr, Noting("page").action);
    // With the page's button selected, Enter or Space would press it if an open dialog did not
    // take the keys for itself.
    Service<EventSystem>().SetSelected(&Find("Page"));
  }

  // The caption is copied into the action, but the list is reached through the fixture, which must
  // outlive the dialog.
  DialogButton Noting(const std::string& caption) {
    return {caption, [this, caption] { pressed.push_back(caption); }};
  }

  static bool IsOpen() { return Service<SceneManager>().FindComponent<MessageBox>(); }

  // Writes only when the awaited answer resumes it, so a routine that was stopped leaves no word
  // behind.
  Routine NoteAnswer() {
    pressed.push_back(co_await dialogs.Ask("Go?", "", "Yes", "No") ? "true" : "false");
  }

  Dialogs& dialogs = runtime().Provide<Dialogs>(std::make_unique<WindowDialogs>());
  std::vector<std::string> pressed;
};

TEST_F(DialogsTest, EachInputPressesItsButtonAndNothingBelow) {
  struct Case {
    bool twoButtons;
    std::function<void()> input;
    std::string expected;
  };
  // Escape picks the second button where there is one and otherwise presses the only one, hence
  // "Yes" in the last case. Tab moves the selection away from the first button, so the Enter after
  // it gives "No".
  for (const auto& [twoButtons, input, expected] : std::vector<Case>{
           {true, [this] { Click("First"); }, "Yes"},
           {true, [this] { Tap("Second"); }, "No"},
           {true, [this] { PressKey(Key::Enter); }, "Yes"},
           {true, [this] { PressKey(Key::Escape); }, "No"},
           {true, [this] { PressKey(Key::Tab, true), PressKey(Key::Enter); }, "No"},
           {false, [this] { PressKey(Key::Escape); }, "Yes"},
       }) {
    pressed.clear();
    dialogs.Show({"Title", "Message", Noting("Yes"),
                  twoButtons ? std::optional(Noting("No")) : std::nullopt});
    Step();
    // Neither Space nor a click near the corner, outside the buttons, may close the dialog or
    // reach the page.
    PressKey(Key::Space);
    Click(Vector2{10, 10});
    ASSERT_TRUE(IsOpen());
    input();
    // The dialog uses Escape up, so code that asks for the key in the same frame does not act on
    // it as well.
    EXPECT_FALSE(Service<EventSystem>().WentDown(Key::Escape));
    Settle();
    EXPECT_THAT(pressed, ElementsAre(expected));
    EXPECT_FALSE(IsOpen());
  }
}

TEST_F(DialogsTest, DialogsQueueAndOutliveScenesAndFailingActions) {
  // "3" is asked for while "1" is closing and "2" already waits, so it goes to the end. The
  // exception that follows must not hold up the queue; it ends as one logged error.
  dialogs.Show({"1", "", {"OK", [this] {
                            dialogs.Show({"3", "", {"OK"}});
                            throw std::runtime_error("failed");
                          }}});
  dialogs.Show({"2", "", {"OK"}});
  // Loads a new scene while "1" is open and "2" waits. Both have to survive it.
  LoadPage();
  for (const char* title : {"1", "2", "3"}) {
    EXPECT_EQ(Find<Text>("Title").text(), title);
    PressKey(Key::Enter);
  }
  EXPECT_FALSE(IsOpen());
  EXPECT_THAT(pressed, IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("failed")));
}

TEST_F(DialogsTest, AskGivesTheAnswerToARoutineThatIsStillThere) {
  auto& asker = Find<Button>("Page");
  asker.StartRoutine(NoteAnswer());
  // Stopping the second routine does not take back its question. Its dialog still uses up the
  // second Enter, and the Escape answers the third. Were the question dropped, the second Enter
  // would go to the third routine and the list would read "true", "true".
  asker.StartRoutine(NoteAnswer()).Stop();
  asker.StartRoutine(NoteAnswer());
  Step();
  for (const Key key : {Key::Enter, Key::Enter, Key::Escape}) PressKey(key);
  EXPECT_THAT(pressed, ElementsAre("true", "false"));
}

TEST_F(DialogsTest, AWholeErrorPageScrollsAndTheButtonsStayOnScreen) {
  std::string page;
  for (int i = 0; i < 300; ++i) page += "<p>Bad gateway</p>\n";
  // The same long page serves as title and as message, once upright and once on its side, where
  // only 412 units of height are left.
  for (const Vector2 size : {Vector2{412, 892}, Vector2{892, 412}}) {
    Service<Stage>().Resize(size);
    dialogs.Show({page, page, Noting("Atualizar agora mesmo"), Noting("Atualizar mais tarde")});
    Settle();
    // The buttons are found by their object names, which do not depend on the captions.
    for (const char* name : {"Title", "First", "Second"}) {
      const Rect rect = Find(name).worldRect();
      const Rect screen = Rect::Between({}, size);
      EXPECT_TRUE(screen.Contains(rect.min()) && screen.Contains(rect.max())) << name;
    }
    // Scrolling down moves the text up, and y grows upwards, so the title must end higher than it
    // began.
    const float top = Find("Title").worldRect().y;
    Wheel("Texts", -3);
    Settle();
    EXPECT_GT(Find("Title").worldRect().y, top);
    Click("First");
    EXPECT_FALSE(IsOpen());
  }
}

}  // namespace
}  // namespace VostDigital
