#pragma once

#include "device/media/media_devices.h"

namespace VostDigital {

// Qt Multimedia, on its FFmpeg backend. Nothing of it is started before it is first needed.
class DesktopMedia final : public MediaDevices {
 public:
  DesktopMedia();

  std::unique_ptr<VideoPlayer> CreateVideoPlayer() override;
  std::unique_ptr<Voice> Sound(std::shared_ptr<const AudioClip> clip, double fromSeconds,
                               float loudness, bool looping) override;
  std::unique_ptr<Recording> Record(int seconds, int frequency) override;
};

}  // namespace VostDigital
