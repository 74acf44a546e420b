#pragma once

#include "device/media/media_devices.h"

namespace VostDigital {

// Qt Multimedia, on its GStreamer backend: the FFmpeg one of Qt 6.4 can seek no WebM, shows no
// frame for a seek while paused, and ends a restarted WebM early. Nothing of it is started before
// it is first needed.
class DesktopMedia final : public MediaDevices {
 public:
  DesktopMedia();

  std::unique_ptr<VideoPlayer> CreateVideoPlayer() override;
  std::unique_ptr<Voice> Sound(std::shared_ptr<const AudioClip> clip, double fromSeconds,
                               float loudness, bool looping) override;
  std::unique_ptr<Recording> Record(int seconds, int frequency) override;
};

}  // namespace VostDigital
