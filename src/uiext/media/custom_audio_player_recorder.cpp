/*
 * Records the learner's take, saves it as a WAV file named after recorderUID, and loads or deletes
 * that file. StartRecording waits for the microphone permission and then sets the RECORD state, in
 * which Update calls FollowRecording until the time is up or StopRecording is called. A finished
 * take goes to InitWithClip, as does one loaded from disk, and so replaces the clip in the audio
 * source.
 */
#include <algorithm>

#include "device/audio_decoder.h"
#include "device/permissions.h"
#include "engine/core/runtime.h"
#include "foundation/io_utils.h"
#include "uiext/media/custom_audio_player.h"

namespace VostDigital::Libs::UIExtensions {

namespace {

constexpr int kTakeFrequency = 8000;

std::string RecordsFolder() { return Service<Files>().folders().data + "/records"; }

}  // namespace

void CustomAudioPlayer::StopRecording() {
  if (state_ != PlayerState::RECORD) return;
  if (const auto recording = std::move(recording_)) {
    const auto take = std::make_shared<AudioClip>(recording->End());
    // The upper bound is kept at 0 or more because std::clamp needs its bounds in order.
    const double seconds = std::clamp<double>(RecordedSeconds(), 0, std::max(recorderMaxTime, 0));
    take->name = recorderUID;
    // Fits the clip to the time that was recorded: 2.5 seconds at 8000 samples a second are 20000
    // samples.
    take->samples.resize(static_cast<std::size_t>(static_cast<float>(seconds) * kTakeFrequency));
    // The result is not needed here. A take that could not be saved is still played from memory.
    SaveWav(*take);
    InitWithClip(take);
    RaiseMore(OnRecordedAudioLoaded);
  } else {
    Log::Error("AudioRecorder: Stopped recording but AudioClip is null");
  }
  state_ = PlayerState::STOP;
  UpdateSeek(0, 0);
  OnEndRecord.Invoke();
}

bool CustomAudioPlayer::DeleteWav() {
  if (recorderUID.empty()) return false;
  const Status deleted = Service<Files>().Delete(GetPersistentFilePath());
  if (!deleted) Log::Error("{}", deleted.error);
  return static_cast<bool>(deleted);
}

Routine CustomAudioPlayer::StartRecordingCoroutine() {
  const auto isGranted = [] {
    return Service<Permissions>().Check(Permission::Microphone) == PermissionState::Granted;
  };
  if (!isGranted()) Service<Permissions>().Request(Permission::Microphone);
  // The wait has no time limit, so recording begins whenever the permission is given.
  co_await WaitUntil(isGranted);
  // Another request may have begun recording during the wait.
  if (state_ == PlayerState::RECORD) co_return;
  // Awaited to its end, because StopCoroutine finishes by dropping the recording and setting STOP,
  // which would undo the lines below.
  if (!isStopped()) co_await StopCoroutine(stopDelay);

  recording_ = Service<MediaDevices>().Record(recorderMaxTime, kTakeFrequency);
  recorderTimeStart_ = DateTime::UtcNow();
  state_ = PlayerState::RECORD;
  OnBeginRecord.Invoke();
  RaiseMore(OnDurationChanged, TimeSpan::FromSeconds(recorderMaxTime));
}

Routine CustomAudioPlayer::LoadWavCoroutine() {
  co_await WaitWhile([this] { return recorderUID.empty(); });
  const std::string path = GetPersistentFilePath();
  Log::Debug("Loading record at path \"file://{}\"", path);

  std::shared_ptr<AudioClip> take;
  try {
    const std::string bytes = TavioStudio::IOUtils::ReadFile(path);
    take = co_await DecodeAudio(AudioType::Wav, bytes);
  } catch (const std::exception& error) {
    Log::Warning("{}", error.what());
  }
  // The fallback stands outside the handler because C++ does not allow co_await inside one. It
  // serves a failed read, a failed decoding and an empty result alike.
  if (!take) {
    Log::Message("Could not load audio from disk. Loading default audio...");
    co_return co_await InitCoroutine();
  }
  take->name = recorderUID;
  InitWithClip(take);
  RaiseMore(OnRecordedAudioLoaded);
}

void CustomAudioPlayer::FollowRecording() {
  const double elapsed = RecordedSeconds();
  // The position is a share of the allowed time: 7.5 of 30 seconds give 0.25. A limit of 0 counts
  // as full and ends the recording at the first call.
  UpdateSeek(elapsed, recorderMaxTime > 0 ? elapsed / recorderMaxTime : 1);
  if (elapsed >= recorderMaxTime) StopRecording();
}

double CustomAudioPlayer::RecordedSeconds() const {
  // Counts time on the clock, not samples, and may pass the limit by part of a frame.
  // StopRecording clamps it.
  return (DateTime::UtcNow() - recorderTimeStart_).totalSeconds();
}

bool CustomAudioPlayer::SaveWav(const AudioClip& take) const {
  // Without an id there is no file name, so the take stays in memory and no error is logged.
  if (recorderUID.empty()) return false;
  const std::string path = GetPersistentFilePath();
  Log::Debug("Saving audio file to path \"{}\"", path);

  auto& files = Service<Files>();
  Status saved;
  // Android's media scanner passes over a folder that holds a file of this name, which keeps the
  // takes out of music lists.
  if (!files.FolderExists(RecordsFolder())) saved = files.Write(RecordsFolder() + "/.nomedia", "");
  if (saved) {
    const auto writer = WavFileUtil::CreateEmpty(path);
    saved = writer ? WavFileUtil::ConvertAndWrite(**writer, take) : writer.status();
  }
  if (!saved) Log::Error("{}", saved.error);
  return static_cast<bool>(saved);
}

std::string CustomAudioPlayer::GetPersistentFilePath() const {
  // The id may come from a page's content.
  std::string name = TavioStudio::IOUtils::RemoveInvalidFileNameChars(recorderUID, "_");
  // Some platforms allow a backslash in file names, so it is replaced here as well. The ids a\b
  // and a_b therefore share one file.
  std::ranges::replace(name, '\\', '_');
  return fmt::format("{}/{}.wav", RecordsFolder(), name);
}

}  // namespace VostDigital::Libs::UIExtensions
