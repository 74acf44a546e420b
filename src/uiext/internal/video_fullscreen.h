#pragma once

#include <optional>
#include <vector>

#include "device/device_screen.h"
#include "engine/layout/layout_group.h"
#include "uiext/media/custom_video_player.h"

namespace VostDigital::Libs::UIExtensions {

// A video player's overlay. While it is open the screen does not turn; the overlay's content turns
// to follow the device instead.
class VideoFullscreen : public Object {
 public:
  enum class Motion { AtOnce, Animated };

  explicit VideoFullscreen(CustomVideoPlayer& player);
  ~VideoFullscreen() override;

  bool isOpen() const { return open_; }
  // Moves the player's picture and controls into the overlay, and back.
  void Open();
  void Close();
  // Turns and sizes the picture. Nothing happens unless it is open.
  void Refit(Motion motion);
  // For every frame: the back key, and a device that is turned.
  void FollowDevice();

 private:
  // A layout group among the controls, as it was before it was padded for the safe area.
  struct LayoutGroupData {
    Ref<LayoutGroup> layoutGroup;
    Vector2 initialSizeDelta;
    RectOffset initialPadding;
  };

  Routine UpdateFullscreenContainerSizeDelayed();
  Orientation ChooseOrientation() const;
  void TurnContainer();
  Vector2 PictureSize() const;
  void ApplySafeArea();
  void RemoveSafeArea();

  CustomVideoPlayer& player_;
  Ref<SceneObject> canvas_, container_;
  bool open_ = false;
  AutoRotation savedRotation_;
  // What the content follows, and what the screen was then.
  std::optional<Orientation> currentDeviceOrientation_, currentScreenOrientation_;
  std::optional<Orientation> lastDeviceOrientation_;
  std::vector<LayoutGroupData> safeAreaGroups_;
  RoutineHandle motion_;
};

}  // namespace VostDigital::Libs::UIExtensions
