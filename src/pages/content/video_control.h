#pragma once

#include "pages/controls/tavio_controls.h"
#include "pages/controls/tavio_media.h"
#include "pages/objects/template_object_behaviour.h"

namespace VostDigital::TavioStudio {

// The script of a video page: once `video` has its contents, it applies the page's flags, and it
// keeps the page's "Favorite" preference behind a toggle.
class VideoControl : public Component {
  REFLECTED(VideoControl, Component)

 public:
  Ref<TavioVideoPlayer> videoPlayer;
  Ref<TemplateObjectBehaviour> video;
  Ref<SceneObject> panelbuttons, panelfolder;
  // Switched on when the page is a favourite.
  Ref<TavioToggleButton> FavoriteButton;

  // Bound to the page's contents. The last two are kept for the scenes that bind them.
  bool AutoPlay = false, FullScreen = false, HidePanelButtons = false, HideFolder = false,
       HideLogo = false, HidePanelFullScreen = false;

  void MakeFavorite() const { SetFavorite(true); }
  void UnFavorite() const { SetFavorite(false); }

 protected:
  void Start() override { StartRoutine(Prepare()); }

 private:
  Routine Prepare();
  static void SetFavorite(bool favorite);
};

}  // namespace VostDigital::TavioStudio
