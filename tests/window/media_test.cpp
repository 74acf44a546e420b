/*
 * Plays and records through real decoders and, where a test starts one, a private sound server in
 * the test's temporary folder. Since things happen in real time, the tests wait with RunUntil for
 * a state or a count of events instead of stepping to a fixed moment. Pictures are judged by the
 * pixel in the middle of the window, sound by how much of a recording lies at one frequency. Tests
 * that need sound call StartSoundServer before they show a scene.
 */
#include <complex>
#include <numbers>

#include <QFile>
#include <QProcess>

#include "device/internal/desktop_media.h"
#include "device/internal/desktop_screen.h"
#include "device/internal/disk_files.h"
#include "support/device/fake_devices.h"
#include "support/device/temporary_folder.h"
#include "uiext/media/custom_audio_player.h"
#include "uiext/media/custom_video_player.h"
#include "window/window_test.h"

namespace VostDigital::Libs::UIExtensions {
namespace {

// Real decoders and a real sound server, so the stepped clock here follows the real one. Each test
// needs a process of its own: Qt looks for the sound server only once.
class RealMediaTest : public WindowTest {
 protected:
  RealMediaTest() {
    // Set before the media devices are made, because the server is looked up once. Until
    // StartSoundServer runs, nothing listens at this address, which is how a test gets a machine
    // without sound.
    qputenv("PULSE_SERVER", "unix:" + QByteArray::fromStdString(socket_));
    runtime().Provide<MediaDevices>(std::make_unique<DesktopMedia>());
    runtime().Provide<DeviceScreen>(std::make_unique<DesktopScreen>());
    runtime().Provide<Permissions>(std::make_unique<FakePermissions>());
    runtime().Provide<Files>(std::make_unique<DiskFiles>(Folders{data.path()}));
  }

  ~RealMediaTest() override {
    // The runtime ends first, so that its players let go of the sound server while it still runs.
    // Waiting after the kill ensures that the process is gone before its folder is removed.
    EndRuntime();
    soundServer_.kill();
    soundServer_.waitForFinished();
  }

  // With a silent output and, unless the microphone is to hear that output, a tone of 440 Hz.
  void StartSoundServer(bool hearsOutput) {
    QStringList arguments{"-n", "--exit-idle-time=-1",         "--use-pid-file=no", "--disable-shm",
                          "-L", "module-null-sink norewinds=1"};
    arguments << "-L"
              << (hearsOutput ? "module-remap-source master=null.monitor"
                              : "module-sine-source frequency=440");
    arguments << "-L" << ("module-native-protocol-unix auth-anonymous=1 socket=" + socket_).c_str();
    auto environment = QProcessEnvironment::systemEnvironment();
    // Keeps the server's own files in the temporary folder, away from those of the user and of a
    // server that may already be running.
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR"})
      environment.insert(name, data.path().c_str());
    soundServer_.setProcessEnvironment(environment);
    soundServer_.start("pulseaudio", arguments);
    // The socket appears once the server can take connections. A failed assertion leaves just this
    // method, and the test goes on.
    ASSERT_TRUE(RunUntil([this] { return QFile::exists(socket_.c_str()); }));
  }

  CustomVideoPlayer& ShowVideo(const std::string& path) {
    Show(
        "[{name: Video, RawImage: {}, CustomVideoPlayer: {targetRenderer: self, videoSource: Url, "
        "thumbnail: pictures/logo.png, videoURL: '" +
        path + "'}}]");
    auto& video = Find<CustomVideoPlayer>("Video");
    // The listeners are added before Play, so that an early failure is counted too. The counts add
    // up over several calls unless the test resets them.
    video.OnVideoFinished.AddListener(nullptr, [this] { ++endings; });
    video.OnErrorReceived.AddListener(nullptr, [this] { ++errors; });
    video.Play();
    return video;
  }

  bool Shows(Qt::GlobalColor expected) {
    const QColor seen = Service<Stage>().window().grabWindow().pixelColor(100, 100),
                 wanted(expected);
    // Sums the distance over the three channels, since decoded colours are not exact. Both wanted
    // colours have no green, so green counts in full: for red, a pixel of (240, 10, 10) gives 15 +
    // 10 + 10 = 35 and passes.
    return std::abs(seen.red() - wanted.red()) + std::abs(seen.blue() - wanted.blue()) +
               seen.green() <
           60;
  }

  // The share of the recorded take's energy that lies at that frequency, in its clearest tenth of a
  // second.
  double RecordAndListenFor(double hertz) {
    auto& recorder = Find<CustomAudioPlayer>("Recorder");
    // Nothing here stops the recording: it ends by itself at the recorderMaxTime that the scene
    // must set.
    recorder.StartRecording();
    EXPECT_TRUE(RunUntil([&] { return recorder.isStopped(); }));
    const std::vector<float> samples = WavUtils::WAV(data.Get("records/take.wav")).LeftChannel();
    double best = 0;
    // At 8000 samples a second, 800 samples are a tenth of a second, and each window overlaps half
    // of the one before.
    for (std::size_t first = 0; first + 800 <= samples.size(); first += 400) {
      std::complex<double> tone;
      // Starts just above zero so that pure silence gives 0 and not a division by zero.
      double energy = 1e-3;
      for (std::size_t i = first; i < first + 800; ++i) {
        tone += std::polar(1.0, 2 * std::numbers::pi * hertz * i / 8000) * double{samples[i]};
        energy += samples[i] * samples[i];
      }
      // A pure tone of amplitude a sums to 400a, so its square over 400 is 400a², which equals its
      // energy over 800 samples. The share is then close to 1, and noise or other tones lower it.
      best = std::max(best, std::norm(tone) / 400 / energy);
    }
    return best;
  }

  TemporaryFolder data;
  int endings = 0, errors = 0;

 private:
  // Built from the folder's path, so it must stay declared after data.
  std::string socket_ = data.path() + "/sound";
  QProcess soundServer_;
};

TEST_F(RealMediaTest, PlaysAVideoToItsEndWithoutASoundDevice) {
  const auto& video = ShowVideo(TAVIO_TEST_DATA "/red_then_blue.mp4");
  // Either colour will do, because the first picture caught depends on how fast the machine
  // decodes.
  ASSERT_TRUE(RunUntil([&] { return Shows(Qt::red) || Shows(Qt::blue); }));
  EXPECT_EQ(video.GetVideoNativeSize(), (Vector2{64, 36}));
  ASSERT_TRUE(RunUntil([&] { return endings > 0; }));
  EXPECT_TRUE(video.isStopped());
  EXPECT_NEAR(video.duration().totalSeconds(), 2, 0.2);
  EXPECT_EQ(errors, 0);
}

TEST_F(RealMediaTest, LoopsAndSeeksAVideoWithSound) {
  StartSoundServer(false);
  auto& video = ShowVideo(TAVIO_TEST_DATA "/red_then_blue.webm");
  video.SetLoop(true);
  ASSERT_TRUE(RunUntil([&] { return endings == 2; }));
  video.Pause();
  ASSERT_TRUE(RunUntil([&] { return video.isPaused(); }));
  // The clip is red in its first part and blue in its second. The player stays paused, so each
  // seek has to bring up the new picture without playing.
  for (const auto& [position, colour] : {std::pair{0.8f, Qt::blue}, std::pair{0.1f, Qt::red}}) {
    video.SeekTo(position);
    EXPECT_TRUE(RunUntil([&] { return Shows(colour); })) << position;
  }
}

TEST_F(RealMediaTest, AMissingOrDamagedVideoEndsInAnEventAndAStoppedPlayer) {
  const std::string whole = data.Get(TAVIO_TEST_DATA "/red_then_blue.mp4");
  data.Put("noise.mp4", std::string(5000, 'x'));
  data.Put("head.mp4", whole.substr(0, 200));
  data.Put("most.mp4", whole.substr(0, whole.size() * 3 / 4));
  for (const char* name : {"missing", "noise", "head", "most"}) {
    endings = errors = 0;
    const auto& video = ShowVideo(fmt::format("{}/{}.mp4", data.path(), name));
    // How far a decoder gets with a cut file is its own affair, so an ending counts as well as an
    // error. What matters is that one of them comes and the player stops.
    ASSERT_TRUE(RunUntil([&] { return endings + errors > 0 && video.isStopped(); })) << name;
  }
}

TEST_F(RealMediaTest, RecordsTheToneThatTheMicrophoneHears) {
  StartSoundServer(false);
  Show("[{name: Recorder, CustomAudioPlayer: {recorderUID: take, recorderMaxTime: 3}}]");
  EXPECT_GT(RecordAndListenFor(440), 0.9);
}

TEST_F(RealMediaTest, AClipReachesTheSoundDevice) {
  StartSoundServer(true);
  Show("[{name: Recorder, CustomAudioPlayer: {recorderUID: take, recorderMaxTime: 3}}]");
  const auto tone = std::make_shared<AudioClip>(AudioClip{.frequency = 22'050});
  // One second of samples holds 700 whole waves, so the clip repeats without a click. It has to
  // loop, as the recording lasts 3 seconds.
  for (int i = 0; i < tone->frequency; ++i) {
    tone->samples.push_back(0.5f * std::sin(2 * std::numbers::pi * 700 * i / tone->frequency));
  }
  AudioSource speaker;
  speaker.setClip(tone);
  speaker.setLoop(true);
  speaker.Play();
  EXPECT_GT(RecordAndListenFor(700), 0.9);
}

}  // namespace
}  // namespace VostDigital::Libs::UIExtensions
