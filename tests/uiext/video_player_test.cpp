/*
 * Drives the video player through scene YAML, taps, keys and a stepped clock, with fake media and
 * a fake screen in place of real devices. The scene's events log single words, so a test reads the
 * order of events as one string from Said, which also empties the log for the next reading.
 * ShowVideo builds the scene, and StartVideo adds an address and starts playback. The later tests
 * set the fake screen before they start the video, then check how the picture is moved, turned and
 * put back.
 */
#include "engine/layout/layout_group.h"
#include "uiext/media/custom_video_player.h"
#include "uiext/ui_library_test.h"

namespace VostDigital::Libs::UIExtensions {
namespace {

class VideoPlayerTest : public UiLibraryTest {
 protected:
  // The settings land inside the YAML braces after a trailing comma, so they are written as "key:
  // value, key: value", and an empty string still parses. They must not repeat a key that is
  // already listed there.
  CustomVideoPlayer& ShowVideo(const std::string& settings = "") {
    Show(R"(
  - name: Video
    rect: {anchors: center, size: [160, 90]}
    CustomVideoPlayer: {
      videoSource: Url, thumbnail: pictures/logo.png, targetRenderer: Picture, controlsGroup: Controls,
      OnVideoLoading: {Log.DebugLog: loading}, OnVideoPlay: {Log.DebugLog: play},
      OnVideoPause: {Log.DebugLog: pause}, OnVideoStop: {Log.DebugLog: stop},
      OnVideoFinished: {Log.DebugLog: finished}, OnErrorReceived: {Log.DebugLog: error},
      fireMoreEvents: true, OnSeekChanged: Seek.value, )" +
         settings + R"(}
    children:
      - {name: Picture, RawImage: {}, Button: {onClick: Video.TogglePlayPause}}
      - name: Controls
        CanvasGroup: {}
        children: [{name: Bar, rect: {anchors: bottom-edge, size: [0, 10]}, HorizontalLayoutGroup: {}}]
  - name: Seek
    use: widgets/slider
    rect: {anchors: bottom-edge, size: [0, 48]}
    ImprovedSlider: {OnBeginSlide: Video.BeginSeek, OnEndSlide: Video.EndSeek}
)");
    return Find<CustomVideoPlayer>("Video");
  }

  // Said is called before Play to drop the line about the address that loading the scene logs.
  // What a test reads afterwards therefore begins with the words of Play itself.
  CustomVideoPlayer& StartVideo(const std::string& settings = "") {
    auto& video = ShowVideo("videoURL: /lesson.mp4, " + settings);
    Said();
    video.Play();
    Advance(0.1);
    return video;
  }
};

TEST_F(VideoPlayerTest, WaitsForItsSourceThenPlaysPausesSeeksAndEnds) {
  auto& video = ShowVideo();
  Tap("Picture");
  Settle();
  EXPECT_EQ(Said(), "");
  // The tap came before there was an address and logged nothing, but it is remembered: setting the
  // address is enough to start, with no second tap. The space and the line break around the
  // address are trimmed, as the logged line shows.
  video.videoURL = " /lesson.mp4\n";
  Step();
  Advance(2);
  EXPECT_EQ(Said(), "Using video url \"/lesson.mp4\". loading loading play");
  EXPECT_EQ(Find<RawImage>("Picture").texture(), media().video->texture);
  EXPECT_EQ(video.duration(), TimeSpan::FromSeconds(10));
  EXPECT_EQ(Find<CanvasGroup>("Controls").alpha(), 1);
  Advance(1);
  EXPECT_FALSE(Find<CanvasGroup>("Controls").blocksRaycasts);

  Tap("Picture");
  // The press lands in the middle of the slider, so half of the 10 seconds gives a time of 5. The
  // 6 seconds after the next tap then run past the end.
  Press("Seek");
  Release();
  Settle();
  EXPECT_EQ(video.time(), 5);
  Tap("Picture");
  Advance(6);
  EXPECT_EQ(Said(), "pause play stop finished");
  EXPECT_EQ(Find<RawImage>("Picture").texture(), video.thumbnail);
  EXPECT_EQ(Find<CanvasGroup>("Controls").alpha(), 1);
}

TEST_F(VideoPlayerTest, TimeEventsComeInTheirOrderOnlyWhenAskedFor) {
  for (const auto& [more, playing, played] :
       {std::tuple{"true", "duration play time remaining seek", "time remaining seek"},
        std::tuple{"false", "play", ""}}) {
    Show(R"(
  - name: Video
    CustomVideoPlayer: {
      videoSource: Url, videoURL: /lesson.mp4, thumbnail: pictures/logo.png, targetRenderer: Video,
      OnVideoPlay: {Log.DebugLog: play}, OnTimeChanged: {Log.DebugLog: time},
      OnSeekChanged: {Log.DebugLog: seek}, OnRemainingTimeChanged: {Log.DebugLog: remaining},
      OnDurationChanged: {Log.DebugLog: duration}, fireMoreEvents: )" +
         std::string(more) + "}\n    RawImage: {}");
    Said();
    Find<CustomVideoPlayer>("Video").Play();
    Advance(0.1);
    // A tenth of a second may span several steps that repeat the time words, so just the beginning
    // is compared. The single step after it shows which words recur: duration and play do not.
    EXPECT_THAT(Said(), testing::StartsWith(playing)) << more;
    Step();
    EXPECT_EQ(Said(), played) << more;
  }
}

TEST_F(VideoPlayerTest, FadesInAndOutAndKeepsItsVolume) {
  auto& video = StartVideo("fadeIn: 1000, fadeOut: 2000, volume: 0.8");
  // With the 0.1 seconds of StartVideo this is halfway through the fade-in of 1000 ms, so the
  // loudness is half of 0.8.
  Advance(0.4);
  EXPECT_NEAR(media().video->loudness, 0.4, 0.05);
  // Now about 9 seconds in. The fade-out of 2000 ms began at 8, so the picture is at half
  // brightness, and the player already counts as stopped while it fades.
  Advance(8.5);
  EXPECT_TRUE(video.isStopped());
  EXPECT_NEAR(Find<RawImage>("Picture").color().r, 0.5, 0.05);
  Advance(2);
  EXPECT_THAT(Said(), testing::MatchesRegex("loading loading play (finished )?stop"));
  EXPECT_EQ(video.volume(), 0.8f);

  video.Play();
  Advance(0.2);
  // Stopping inside the fade-in makes the two fades meet. The volume that was set must survive
  // both, or the next playback would start quieter.
  video.Stop();
  Advance(3);
  EXPECT_EQ(video.volume(), 0.8f);
}

TEST_F(VideoPlayerTest, LoopsUntilItsPageGoesAndReportsAFailure) {
  StartVideo("loop: true, fadeOut: 500");
  // A clip of 10 seconds ends at 10 and at 20, hence two endings in 21 seconds and no stop between
  // them, even with a fade-out set.
  Advance(21);
  EXPECT_EQ(Said(), "loading loading play finished finished");
  const Ref<FakeVideoPlayer> decoder = media().video;
  LoadScene("[]");
  EXPECT_FALSE(decoder);

  const auto& video = ShowVideo("videoURL: broken, autoPlay: true");
  EXPECT_THAT(Said(), testing::EndsWith("loading loading error stop"));
  EXPECT_TRUE(video.isStopped());
}

TEST_F(VideoPlayerTest, FullscreenContentFollowsTheDevice) {
  using enum Orientation;
  // How the screen is shown, how the device is held, extra settings, and the angle expected of the
  // content. Lying face up gives no direction and so no turn, while the lock turns the content
  // although the device is upright.
  const std::tuple<Orientation, Orientation, std::string, float> cases[] = {
      {Portrait, LandscapeLeft, "", -90},
      {Portrait, LandscapeRight, "", 90},
      {PortraitUpsideDown, LandscapeLeft, "", 90},
      {LandscapeLeft, Portrait, "", 90},
      {LandscapeRight, Portrait, "", -90},
      {LandscapeRight, PortraitUpsideDown, "", 90},
      {Portrait, PortraitUpsideDown, "", 180},
      {Portrait, FaceUp, "", 0},
      {Portrait, Portrait, "fullscreenOrientation: LockInLandscape", -90},
  };
  for (const auto& [shown, held, settings, angle] : cases) {
    screen().shown = shown;
    screen().held = held;
    StartVideo(settings).EnterFullscreen();
    Service<Stage>().Resize({320, 640});
    Advance(1);
    EXPECT_EQ(Find("Fullscreen Container").localRotation(), angle);
    // After a quarter turn the picture's height of 90 must fit the width of 320, a scale of 3.56
    // that makes it 569 by 320. Without one its width of 160 fits 320, a scale of 2.
    EXPECT_EQ(Find("Fullscreen Container/Picture").size(),
              (std::abs(angle) == 90 ? Vector2{160, 90} * (320.0f / 90) : Vector2{320, 180}));
    EXPECT_EQ(Find("Picture").localRotation(), 0);
  }
}

TEST_F(VideoPlayerTest, TurningEntersFullscreenAndEverythingComesBackAfterIt) {
  screen().shown = screen().held = Orientation::Portrait;
  // The safe area leaves margins of 10 and 30 on a stage 400 high. Once the content lies sideways
  // these are its left and right, and the bar takes the larger, 30, at both ends.
  screen().safe = Rect{0, 10, 400, 360};
  const auto& video = StartVideo();
  const Rect before = Find("Picture").worldRect();

  screen().held = Orientation::LandscapeLeft;
  Advance(1);
  EXPECT_TRUE(video.isFullscreen());
  EXPECT_EQ(screen().autoRotation, (AutoRotation{true, false, false, false}));
  EXPECT_EQ(Find<LayoutGroup>("Bar").padding(), (RectOffset{30, 30, 0, 0}));

  // The device is still held sideways here, so the second that follows also shows that the player
  // does not go straight back to fullscreen.
  PressKey(Key::Escape);
  Advance(1);
  EXPECT_FALSE(video.isFullscreen());
  EXPECT_EQ(screen().autoRotation, AutoRotation());
  EXPECT_EQ(Find<LayoutGroup>("Bar").padding(), RectOffset());
  EXPECT_EQ(Find("Video/Picture").worldRect(), before);
}

TEST_F(VideoPlayerTest, AWindowOfAnotherShapeDoesNotTurnTheContent) {
  screen().shown = Orientation::Portrait;
  screen().held = Orientation::FaceUp;
  StartVideo().EnterFullscreen();
  // The screen changes shape after fullscreen began, with the device face up, so the container
  // must keep its angle of 0.
  screen().shown = Orientation::LandscapeLeft;
  Advance(1);
  EXPECT_EQ(Find("Fullscreen Container").localRotation(), 0);
}

}  // namespace
}  // namespace VostDigital::Libs::UIExtensions
