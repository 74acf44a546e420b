#pragma once

#include <string>
#include <string_view>

#include "app/template_parts.h"
#include "pages/controls/tavio_component.h"
#include "uiext/media/custom_audio_player.h"
#include "uiext/media/custom_video_player.h"

// The players of the template control set. Both hand their file to the system when shared.

namespace VostDigital::TavioStudio {

namespace UI = Libs::UIExtensions;

// A page gives it the address of its video. While it is fullscreen with deviceExitsFullscreen, the
// back key only leaves fullscreen: the controller's back navigation is locked.
class TavioVideoPlayer : public UI::CustomVideoPlayer,
                         public ITavioComponent,
                         public IShareableComponent,
                         public IVideoTarget {
  REFLECTED(TavioVideoPlayer, UI::CustomVideoPlayer)

 public:
  static constexpr std::string_view kMenuEntry = "Tavio UI/Tavio Video Player";

  void Share() override;
  void SetVideoAddress(std::string address) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LockBackLocation(bool shouldLock) const;

  ListenerId lockListener_ = ListenerId::None;
};

class TavioAudioPlayer : public UI::CustomAudioPlayer,
                         public ITavioComponent,
                         public IShareableComponent {
  REFLECTED(TavioAudioPlayer, UI::CustomAudioPlayer)

 public:
  static constexpr std::string_view kMenuEntry = "Tavio UI/Tavio Audio Player";

  void Share() override;
};

}  // namespace VostDigital::TavioStudio
