// The language chooser, as the sample's home and profile pages open it.

#include <string>

#include "engine/scene/scene_manager.h"
#include "sample/sample_app_test.h"

namespace VostDigital::TavioStudio {
namespace {

class LanguageChooserTest : public SampleAppTest {
 protected:
  static std::string Scene() { return Service<SceneManager>().activeSceneName(); }
  void OpenTheChooser(const std::string& button) {
    Click(button);
    ASSERT_TRUE(AdvanceUntil([] { return Scene() == "SelectLanguage"; }));
    Settle();
  }
  enum class Closing { Escape, Button, CurrentLanguage };
  void Close(Closing closing) {
    switch (closing) {
      case Closing::Escape:
        return PressKey(Key::Escape);
      case Closing::Button:
        return Click("Close");
      case Closing::CurrentLanguage:
        return Click(RowSaying("Languages", "English"));
    }
  }
  // Whether the row of that language is marked as the current one.
  static bool IsMarked(const std::string& language) {
    for (const SceneObject* part : RowSaying("Languages", language).Subtree()) {
      if (part->name() == "Current") return part->activeSelf();
    }
    return false;
  }
};

TEST_F(LanguageChooserTest, ItMarksTheCurrentLanguageAndClosesBackToWhereItWasOpened) {
  // Messages comes before home, so that the back key would lead there.
  Open("messenger");
  Open("home");
  struct Way {
    std::string page, button;
    Closing closing;
  };
  for (const Way& way :
       {Way{"home", "Language", Closing::Escape}, Way{"home", "Language", Closing::Button},
        Way{"home", "Language", Closing::CurrentLanguage},
        Way{"profile", "ChangeLanguage", Closing::Escape}}) {
    SCOPED_TRACE(way.page + " " + std::to_string(static_cast<int>(way.closing)));
    if (shown() != way.page) Open(way.page);
    const std::string pageScene = Scene();
    OpenTheChooser(way.button);
    EXPECT_TRUE(IsMarked("English"));
    EXPECT_FALSE(IsMarked("Português (Brasil)"));
    EXPECT_TRUE(Find("Close").activeInHierarchy());
    Close(way.closing);
    ASSERT_TRUE(AdvanceUntil([&] { return Scene() == pageScene; }));
    AwaitPage(way.page);
    EXPECT_EQ(app().currentLanguageCode, "en_US");
  }
  // Its history is the page's as before.
  Open("home");
  Back("profile");
  Back("home");
  Back("messenger");
}

}  // namespace
}  // namespace VostDigital::TavioStudio
