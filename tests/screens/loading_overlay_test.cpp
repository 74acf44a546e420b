/*
 * Steps the loading overlay through its delay, fades and progress bar by calling Enter and Exit
 * and advancing the clock. Enter(false) waits about a second before anything shows, while
 * Enter(true) starts the fade at once.
 */
#include "screens/overlays/loading_overlay_behaviour.h"
#include "screens/screens_test.h"

namespace VostDigital::TavioStudio {
namespace {

using State = LoadingOverlayBehaviour::State;

class LoadingOverlayTest : public ScreensTest {
 protected:
  LoadingOverlayTest() {
    LoadScene(R"(
- name: Page
  Canvas: {}
  Image: {}
  Button: {onClick: [Page.SetActive: false]}
  children: [{use: parts/loading_overlay, LoadingOverlayBehaviour: {fadeDuration: 0.5}}])");
  }

  static LoadingOverlayBehaviour& veil() { return Find<LoadingOverlayBehaviour>("LoadingOverlay"); }
  static float Alpha() { return veil().canvasGroup->alpha(); }
};

TEST_F(LoadingOverlayTest, ShowsNothingForWorkThatEndsWithinTheDelay) {
  veil().Enter(false);
  // The two waits add up to 1.8 seconds, so a delay that did not start anew would show the veil
  // during the second.
  Advance(0.9);
  veil().Exit();
  veil().Enter(false);
  EXPECT_FALSE(AdvanceUntil([] { return IsShown("Veil"); }, 0.9));
  EXPECT_TRUE(AdvanceUntil([] { return IsShown("Veil"); }, 0.3));
}

TEST_F(LoadingOverlayTest, FinishesItsFadeInWhateverIsAskedMeanwhile) {
  veil().Enter(true);
  Advance(0.2);
  veil().Exit();
  veil().Exit();
  veil().Enter(true);
  Click("Page");
  EXPECT_TRUE(IsShown("Page"));
  // Of the 0.5 second fade, 0.2 has passed, so 0.3 is left. Only then does the Exit take effect,
  // and the fade out fits into 0.7.
  EXPECT_TRUE(AdvanceUntil([] { return Alpha() == 1; }, 0.35));
  EXPECT_TRUE(AdvanceUntil([] { return veil().state() == State::IDLE; }, 0.7));
  Click("Page");
  EXPECT_FALSE(IsShown("Page"));

  // The second Exit has not been saved up.
  veil().Enter(true);
  Advance(5);
  EXPECT_EQ(Alpha(), 1);
}

TEST_F(LoadingOverlayTest, ShowsABarWhileADownloadReportsProgress) {
  app().i18nFileAvaiable = true;
  app().currentI18n = std::make_shared<I18n>(I18n{.i18n = {{"app.downloading", "Baixando"}}});
  // The second round shows that the bar of the first does not linger: the plain loading caption is
  // back until progress is reported.
  for (int show = 0; show < 2; ++show) {
    veil().Enter(true);
    Advance(1);
    EXPECT_TRUE(IsShown("Loading"));
    EXPECT_EQ(TextOf("Loading/Caption"), "Loading…");

    app().OnDownloadProgressUpdated.Invoke(0.25);
    EXPECT_FALSE(IsShown("Loading"));
    EXPECT_TRUE(IsShown("Progress"));
    EXPECT_EQ(Find<Slider>("Progress").value(), 0.25);
    EXPECT_EQ(TextOf("Downloading/Caption"), "Baixando");
    veil().Exit();
    Advance(1);
  }
}

}  // namespace
}  // namespace VostDigital::TavioStudio
