/*
 * Drives an audio player through playback and recording in stepped time, with a simulated
 * microphone, permissions and file errors. ShowAudio builds the player so that its events write
 * words to the log. Said hands over the words since its last call, so some tests call it just to
 * drop earlier ones. Recordings are checked as bytes in the data folder, and the last test gives
 * bytes straight to the WAV code.
 */
#include "uiext/media/custom_audio_player.h"
#include "uiext/ui_library_test.h"

namespace VostDigital::Libs::UIExtensions {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class AudioPlayerTest : public UiLibraryTest {
 protected:
  // Its default clip lasts four seconds, and arrives after the player has started.
  CustomAudioPlayer& ShowAudio(const std::string& settings = "") {
    Show(R"(
  - name: Audio
    Image: {}
    Button: {onClick: self.TogglePlayPause}
    CustomAudioPlayer: {
      OnAudioPlay: {Log.DebugLog: play}, OnAudioPause: {Log.DebugLog: pause},
      OnAudioStop: {Log.DebugLog: stop}, OnAudioFinished: {Log.DebugLog: finished},
      OnBeginRecord: {Log.DebugLog: recording}, OnEndRecord: {Log.DebugLog: recorded}, )" +
         settings + "}");
    auto& audio = Find<CustomAudioPlayer>("Audio");
    audio.setAudioClip(std::make_shared<AudioClip>(AudioClip{"", 10, 1, std::vector<float>(40)}));
    Step();
    return audio;
  }
};

TEST_F(AudioPlayerTest, PlaysPausesAndResumesWithoutItsDelay) {
  auto& audio = ShowAudio("playDelay: 1000");
  audio.Play();
  Advance(0.9);
  EXPECT_EQ(Said(), "");
  // The delay ends at 1 s, so at 2 s a quarter of the four seconds has played. The pause keeps
  // that place, and the remaining 3 s fit into the 3.1 s below only because no second delay comes.
  Advance(1.1);
  Tap("Audio");
  Settle();
  EXPECT_NEAR(audio.positionNormalized(), 0.25, 0.03);
  Tap("Audio");
  Advance(3.1);
  EXPECT_EQ(Said(), "play pause play stop finished");
  EXPECT_THAT(media().soundStarts, ElementsAre(0, testing::DoubleNear(1, 0.1)));
}

TEST_F(AudioPlayerTest, AFadeOutEndsWithoutFinishingAndALoopHasNone) {
  auto& audio = ShowAudio("autoPlay: true, fadeOut: 1000, volume: 0.5");
  Advance(3.55);
  // The fade fills the last second. At 3.55 s about 0.45 of the volume 0.5 is left, or 0.225,
  // which is within the tolerance.
  EXPECT_NEAR(audio.volume(), 0.25, 0.04);
  Advance(1);
  EXPECT_EQ(Said(), "play stop");
  EXPECT_EQ(audio.volume(), 0.5f);

  audio.SetLoop(true);
  audio.Play();
  // This is more than two rounds of the clip, and none reports an end.
  Advance(9);
  Find("Audio").SetActive(false);
  EXPECT_EQ(Said(), "play stop");
  EXPECT_FALSE(audio.audioSource().isPlaying());
}

TEST_F(AudioPlayerTest, TimeEventsComeInTheirOrderOnlyWhenAskedFor) {
  const std::string listeners =
      "OnTimeChanged: {Log.DebugLog: time}, OnSeekChanged: {Log.DebugLog: seek}, "
      "OnRemainingTimeChanged: {Log.DebugLog: remaining}, OnDurationChanged: {Log.DebugLog: "
      "duration}, OnDefaultAudioLoaded: {Log.DebugLog: loaded}";
  for (const auto& [more, loading, playing] :
       {std::tuple{"true", "duration time seek remaining loaded",
                   "duration play time seek remaining time seek remaining"},
        std::tuple{"false", "", "play"}}) {
    auto& audio = ShowAudio(listeners + ", fireMoreEvents: " + more);
    EXPECT_EQ(Said(), loading) << more;
    audio.Play();
    Step();
    Step();
    EXPECT_EQ(Said(), playing) << more;
    LoadScene("[]");
    Said();
  }
}

TEST_F(AudioPlayerTest, ATakeIsClampedSavedInsideItsFolderAndLoadedAgain) {
  const std::string settings = "recorderHasPriority: true, recorderUID: ../a/b";
  media().heard = {{0.5f, -3, 3}};
  permissions().states[Permission::Microphone] = PermissionState::ShouldAsk;
  ShowAudio(settings).StartRecording();
  // Nothing is recorded while the permission is open. The take starts once the states are cleared,
  // and the scene load ends and saves it.
  Advance(5);
  Said();
  permissions().states.clear();
  Step();
  Advance(2.5);
  LoadScene("[]");

  EXPECT_THAT(dataFolder().AllFiles(), ElementsAre("records/.._a_b.wav", "records/.nomedia"));
  const std::string file = dataFolder().Get("records/.._a_b.wav");
  // A header of 44 bytes, then 2.5 s at 8000 samples of 2 bytes.
  EXPECT_EQ(file.size(), 40'044);
  // The samples 0.5, -3 and 3 become 0x3fff, 0x8001 and 0x7fff: clamped to the range -1 to 1, then
  // scaled by 32767.
  EXPECT_EQ(file.substr(0, 50),
            "RIFF\x64\x9c\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0"
            "data\x40\x9c\0\0\xff\x3f\x01\x80\xff\x7f"s);

  auto& audio = ShowAudio(settings);
  Said();
  audio.Play();
  Advance(2.6);
  EXPECT_EQ(Said(), "play stop finished");
  EXPECT_TRUE(audio.DeleteWav());
  // With the file gone, the default clip comes back.
  audio.SetRecordedAudio();
  EXPECT_EQ(audio.duration(), TimeSpan::FromSeconds(4));
}

TEST_F(AudioPlayerTest, ATakeThatCannotBeSavedLeavesTheLastOneWhole) {
  media().heard = {{0.5f}};
  auto& audio = ShowAudio("recorderUID: a");
  const auto record = [&](double seconds) {
    audio.StartRecording();
    Step();
    Advance(seconds);
    audio.StopRecording();
    Advance(1);
  };
  record(1);
  const std::string first = dataFolder().Get("records/a.wav");
  files().failIf = [](const FileOperation& operation) {
    return operation.kind == FileOperation::Kind::Commit;
  };
  record(2);
  files().Heal();
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("records/a.wav")));
  EXPECT_THAT(dataFolder().AllFiles(), ElementsAre("records/.nomedia", "records/a.wav"));
  EXPECT_EQ(dataFolder().Get("records/a.wav"), first);
  // One second of samples, give or take 20 ms.
  EXPECT_NEAR(first.size(), 44 + 2 * 8000, 2 * 8000 / 50.0);
}

TEST_F(AudioPlayerTest, WithoutAMicrophoneTheRecordingEndsWithAnError) {
  auto& audio = ShowAudio("recorderUID: a, recorderMaxTime: 2, autoPlay: true");
  Advance(1);
  audio.StartRecording();
  Advance(3);
  EXPECT_EQ(Said(), "play stop recording recorded");
  EXPECT_THAT(TakeErrors(), ElementsAre("AudioRecorder: Stopped recording but AudioClip is null"));
  EXPECT_THAT(dataFolder().AllFiles(), ElementsAre());
}

TEST(WavTest, ReadsPastOtherChunksAndNeverPastItsBytes) {
  // The LIST chunk has to be skipped, and the data chunk claims far more bytes than follow. They
  // hold one whole frame, 0x4000 and 0x8000, or 0.5 and -1; the odd last byte is dropped.
  const std::string file =
      "RIFF....WAVEfmt \x10\0\0\0\1\0\2\0\x40\x1f\0\0....\4\0\x10\0LIST\2\0\0\0..data....\0\x40\0\x80\1"s;
  const WavUtils::WAV wav(file);
  EXPECT_THAT(wav.LeftChannel(), ElementsAre(0.5f));
  EXPECT_THAT(wav.RightChannel().value(), ElementsAre(-1));
  EXPECT_EQ(wav.Frequency(), 8000);
  // Even the longest of these pieces is one byte short of the frame.
  for (std::size_t size = 0; size + 2 <= file.size(); ++size) {
    EXPECT_EQ(WavUtils::WAV(std::string(file, 0, size)).SampleCount(), 0);
  }
  // As a signed number this size is -8, which cancels the 8 bytes of the chunk's header, so a
  // reader that trusted it would never move on.
  EXPECT_EQ(WavUtils::WAV("RIFF....WAVEjunk\xf8\xff\xff\xff").SampleCount(), 0);

  // Only the ends are trimmed, by magnitude: 0.1 and 0.2 do not exceed the threshold, and the 0
  // inside stays.
  EXPECT_THAT(WavFileUtil::TrimSilence({0.1f, -0.5f, 0, 0.3f, 0.2f}, 0.2f, 1, 8000).samples,
              ElementsAre(-0.5f, 0, 0.3f));
}

}  // namespace
}  // namespace VostDigital::Libs::UIExtensions
