/*
 * Drives the alert dialog as a user would: a case instantiates it, opens it with buttons, login
 * fields, a date or a time, then taps by position and types. The callbacks write into one shared
 * string, which is how a case sees what the dialog handed back. Objects are found by name, so a
 * case closes its dialog before it opens the next.
 */
#include "engine/graphics/canvas.h"
#include "screens/dialogs/ui_alert_dialog.h"
#include "support/device/device_test.h"

namespace VostDigital::TavioStudio {
namespace {

class AlertDialogTest : public DeviceTest {
 protected:
  static UIAlertDialog& Open() {
    return *Service<SceneManager>()
                .Instantiate("widgets/alert_dialog")
                .GetComponent<UIAlertDialog>();
  }
  static bool IsOpen() { return Service<SceneManager>().FindComponent<UIAlertDialog>() != nullptr; }

  // The index is the place on screen, which for a pair of options is not the place in the list
  // passed in.
  void TapChild(const std::string& container, int index) {
    Step();
    Tap(*Find(container).children().at(index));
  }

  std::string answer;
};

TEST_F(AlertDialogTest, TheFirstOfTwoOptionsStandsSecondAndEveryButtonCloses) {
  // The last argument is the list index of the bold option: 0 is "Yes", which stands at child 1 of
  // the pair.
  Open().ShowButtonDialog("Leave?", "", {"Yes", "No"}, {[&] { answer = "yes"; }}, 0);
  EXPECT_EQ(Find("Pair").children().at(1)->GetComponentInChildren<Text>()->fontWeight(),
            Text::kBold);
  Step();
  // Above the loading overlay, which may be over the page at any time.
  EXPECT_EQ(Find<Canvas>("AlertDialog").sortingOrder(), 32766);
  TapChild("Pair", 1);
  EXPECT_EQ(answer, "yes");

  // Index 3 is one past the three options, so none is bold. With no callbacks given, a tap must
  // still close the dialog.
  Open().ShowButtonDialog("Choose", "", {"a", "b", "c"}, {}, 3);
  ASSERT_EQ(Find("Buttons").children().size(), 3U);
  for (const SceneObject* button : Find("Buttons").children()) {
    EXPECT_NE(button->GetComponentInChildren<Text>()->fontWeight(), Text::kBold);
  }
  TapChild("Buttons", 2);
  EXPECT_FALSE(IsOpen());

  Open().ShowLoginDialog("Sign in", "", "Name", "Password", {"Go", "Cancel"},
                         {[&](auto& name, auto& password) { answer = name + ':' + password; }});
  TapChild("Fields", 0);
  Type("ana");
  // Only the first field was tapped, so the password arrives in its field only if Tab moves the
  // focus.
  PressKey(Key::Tab);
  Type("secret");
  TapChild("Buttons", 0);
  EXPECT_EQ(answer, "ana:secret");
}

TEST_F(AlertDialogTest, DatesAndTimesAreTakenOnlyInTheirForms) {
  // Each row holds whether it is a date, the text typed and the answer expected. An empty answer
  // means that the dialog refuses the text and stays open.
  const std::tuple<bool, std::string, std::string> cases[] = {
      {true, "", "2021-03-04"},
      {true, "31-12-2020", "2020-12-31"},
      {true, "31122020", "2020-12-31"},
      {true, "2020-12-31", ""},
      {true, "31/02/2020", ""},
      {true, "31/12-2020", ""},
      {false, "", "12:00"},
      {false, "0745", "07:45"},
      {false, "7:45", ""},
      {false, "24:00", ""},
  };
  for (const auto& [isDate, typed, expected] : cases) {
    answer.clear();
    const auto ok = [&](const std::string& text) { answer = text; };
    isDate ? Open().ShowDateDialog(2021, 3, 4, ok, {}) : Open().ShowTimeDialog(ok, {});
    auto& field = *Find("Fields").GetComponentInChildren<InputField>();
    // With nothing typed, the field keeps what the dialog filled in: the date passed above, or
    // 12:00.
    if (!typed.empty()) field.setText(typed);
    TapChild("Buttons", 0);
    EXPECT_EQ(answer, expected) << typed;
    ASSERT_EQ(IsOpen(), expected.empty());
    // The field belongs to the dialog, so it must not be read once that has closed.
    if (!IsOpen()) continue;
    EXPECT_EQ(field.textComponent->color(), Color::Red());
    TapChild("Buttons", 1);
  }
}

}  // namespace
}  // namespace VostDigital::TavioStudio
