/*
 * Applies a video page's flags to its panels and player once the video object is ready, and stores
 * the favourite state per node. The node is asked for at each access, so a preference goes to
 * whichever node is current at that moment.
 */
#include "pages/content/video_control.h"

#include "app/app_controller.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_object.h"
#include "prefs/tavio_player_prefs.h"

namespace VostDigital::TavioStudio {
namespace {

constexpr std::string_view kFavorite = "Favorite";

// Gives 0 when there is no controller, and preferences are then read and written under that id.
std::uint64_t CurrentNode() {
  const AppController* app = AppController::instance();
  return app ? app->currentNodeId : 0;
}

}  // namespace

REFLECT(VideoControl) {
  REFLECT_FIELD(videoPlayer);
  REFLECT_FIELD(video);
  REFLECT_FIELD(panelbuttons);
  REFLECT_FIELD(panelfolder);
  REFLECT_FIELD(FavoriteButton);
  REFLECT_FIELD(AutoPlay);
  REFLECT_FIELD(FullScreen);
  REFLECT_FIELD(HidePanelButtons);
  REFLECT_FIELD(HideFolder);
  REFLECT_FIELD(HideLogo);
  REFLECT_FIELD(HidePanelFullScreen);
  REFLECT_OPERATION(MakeFavorite);
  REFLECT_OPERATION(UnFavorite);
}

Routine VideoControl::Prepare() {
  co_await WaitUntil([this] { return !video || video->isReady(); });
  if (FavoriteButton && TavioPlayerPrefsByNode::GetBool(CurrentNode(), kFavorite, false)) {
    FavoriteButton->setIsOn(true);
  }
  // The flags say "hide", hence the negation. A false flag also switches on a panel that the scene
  // left inactive.
  if (panelbuttons) panelbuttons->SetActive(!HidePanelButtons);
  if (panelfolder) panelfolder->SetActive(!HideFolder);
  if (videoPlayer) {
    videoPlayer->SetFullscreen(FullScreen);
    videoPlayer->SetPlayPause(AutoPlay);
  }
}

void VideoControl::SetFavorite(bool favorite) {
  TavioPlayerPrefsByNode::SetBool(CurrentNode(), kFavorite, favorite);
}

}  // namespace VostDigital::TavioStudio
