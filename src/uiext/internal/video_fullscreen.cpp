/*
 * Shows a player's picture and controls on a canvas of their own and turns them by rotating a
 * container. Open locks the screen's rotation and moves both into the container, and Close undoes
 * this. FollowDevice compares the orientations with those of the last Refit and calls Refit when
 * they differ. Refit chooses an orientation, turns the container, sizes the picture and pads the
 * controls in that order, because the later steps read what the earlier ones set. Both current
 * orientations are empty from Open to the first Refit, so the next FollowDevice brings one about.
 */
#include "uiext/internal/video_fullscreen.h"

#include <array>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/graphics/canvas.h"
#include "engine/input/event_system.h"
#include "engine/reflection/enum_names.h"
#include "foundation/scene/tween_utils.h"

namespace VostDigital::Libs::UIExtensions {

namespace {

using enum Orientation;

constexpr SceneObject::Placement kRestingContainer{.sizeDelta{512, 512}};

bool IsPortrait(std::optional<Orientation> o) { return o == Portrait || o == PortraitUpsideDown; }

bool IsLandscape(std::optional<Orientation> o) { return o == LandscapeLeft || o == LandscapeRight; }

AutoRotation Only(Orientation o) {
  return {o == Portrait, o == PortraitUpsideDown, o == LandscapeLeft, o == LandscapeRight};
}

bool Allows(AutoRotation rotation, Orientation o) {
  return (o == Portrait && rotation.portrait) ||
         (o == PortraitUpsideDown && rotation.portraitUpsideDown) ||
         (o == LandscapeLeft && rotation.landscapeLeft) ||
         (o == LandscapeRight && rotation.landscapeRight);
}

// Carries over the anchors and the pivot. The other values return to their defaults, so offsets
// from the old parent do not follow the controls into the new one.
void MoveControls(SceneObject& controls, SceneObject& parent) {
  controls.SetParent(&parent);
  controls.setPlacement({controls.anchorMin(), controls.anchorMax(), controls.pivot(), {}, {}});
}

}  // namespace

VideoFullscreen::VideoFullscreen(CustomVideoPlayer& player)
    : player_(player), canvas_(&SceneObject::Create("Fullscreen Canvas", &player.sceneObject())) {
  canvas_->SetActive(false);
  canvas_->AddComponent<Canvas>().setSortingOrder(player.fullscreenSortingOrder);
  // Taking over the scaler's settings keeps the controls scaled as they are on the page.
  if (const auto* scaler = player.sceneObject().GetComponentInParent<CanvasScaler>()) {
    canvas_->AddComponent<CanvasScaler>().CopySettingsFrom(*scaler);
  }
  canvas_->AddComponent<Image>().setColor(Color::Black());
  container_ = &SceneObject::Create("Fullscreen Container", canvas_);
  container_->setPlacement(kRestingContainer);
  Service<Stage>().resized.AddListener(this, [this] {
    if (open_) player_.StartRoutine(UpdateFullscreenContainerSizeDelayed());
  });
}

// The sweep goes first, since it works on the picture. The canvas lies under the player's object
// and may already be gone with it.
VideoFullscreen::~VideoFullscreen() {
  motion_.Stop();
  if (canvas_) canvas_->Destroy();
}

void VideoFullscreen::Open() {
  auto& screen = Service<DeviceScreen>();
  // Allows just the orientation that the screen has now, and keeps the former setting for Close.
  savedRotation_ = std::exchange(screen.autoRotation, Only(screen.orientation()));
  open_ = true;
  canvas_->SetActive(true);

  SceneObject& picture = player_.targetRenderer->sceneObject();
  picture.SetParent(container_);
  // The picture begins at the player's own size, from which an animated Refit then brings it to
  // its size in the overlay.
  picture.setPlacement({.sizeDelta = player_.sceneObject().size()});
  safeAreaGroups_.clear();
  if (!player_.controlsGroup) return;

  SceneObject& controls = player_.controlsGroup->sceneObject();
  MoveControls(controls, *container_);
  for (const SceneObject* child : controls.children()) {
    // The values are noted before any padding is added, because ApplySafeArea and RemoveSafeArea
    // both start from them. Without deviceAppliesSafeArea the list stays empty and both do nothing
    // to the controls.
    auto* group = player_.deviceAppliesSafeArea ? child->GetComponent<LayoutGroup>() : nullptr;
    if (group) safeAreaGroups_.push_back({group, child->sizeDelta(), group->padding()});
  }
}

void VideoFullscreen::Close() {
  Service<DeviceScreen>().autoRotation = savedRotation_;
  // Empty values make the next opening start from the screen's orientation instead of the one
  // followed last.
  currentDeviceOrientation_ = currentScreenOrientation_ = std::nullopt;
  open_ = false;
  // A sweep still running would go on setting the picture's size and angle after it has gone back
  // to fill the player.
  motion_.Stop();

  if (RawImage* picture = player_.targetRenderer) {
    picture->sceneObject().SetParent(&player_.sceneObject());
    picture->sceneObject().setPlacement(SceneObject::Placement::FillParent());
  }
  if (player_.controlsGroup)
    MoveControls(player_.controlsGroup->sceneObject(), player_.sceneObject());
  RemoveSafeArea();
  canvas_->SetActive(false);
  container_->setPlacement(kRestingContainer);
}

void VideoFullscreen::Refit(Motion motion) {
  if (!open_ || !player_.targetRenderer) return;
  auto& screen = Service<DeviceScreen>();
  // A window that is given another shape has turned the screen in spite of the lock, with the
  // device lying flat. The content goes with it.
  const Orientation held = screen.deviceOrientation();
  if (currentScreenOrientation_ != screen.orientation() && !IsPortrait(held) &&
      !IsLandscape(held)) {
    screen.autoRotation = Only(screen.orientation());
    // ChooseOrientation now starts from the screen, not from the device.
    currentDeviceOrientation_.reset();
  }
  // This reads the previous value of the field it is assigned to. Both orientations must be set
  // before TurnContainer, which takes their values without a test.
  currentDeviceOrientation_ = ChooseOrientation();
  currentScreenOrientation_ = screen.orientation();

  // The picture keeps its angle on screen, and then swings round.
  const Ref<SceneObject> picture = &player_.targetRenderer->sceneObject();
  const float before = container_->localRotation();
  TurnContainer();
  // Undoes the container's turn by the shorter way. From 180 to -90 the difference is -270, which
  // becomes 90, so the picture starts at -90 inside the container and is still at 180 on screen.
  const float angle = -std::remainder(container_->localRotation() - before, 360.0f);
  // PictureSize reads the container, so it has to come after TurnContainer. The start size is the
  // picture's present one, and a sweep that is cut short continues from where it was.
  const auto show = [picture, angle, from = picture->sizeDelta(),
                     to = PictureSize()](float factor) {
    if (!picture) return;
    picture->setSizeDelta(Lerp(from, to, factor));
    picture->setLocalRotation(Lerp(angle, 0, factor));
  };
  motion_.Stop();
  show(motion == Motion::Animated ? 0 : 1);
  if (motion == Motion::Animated) {
    const Curve slowing({{0, 0, 2, 2}, {1, 1, 0, 0}});
    motion_ = TavioStudio::TweenUtils::StartSweep(0.3f, 0, slowing, player_, show, nullptr);
  }
  ApplySafeArea();
}

void VideoFullscreen::FollowDevice() {
  const auto& screen = Service<DeviceScreen>();
  // Leaving comes first, and `open_` is read again below because ExitFullscreen may have closed
  // the overlay.
  if (open_ && player_.deviceExitsFullscreen && Service<EventSystem>().WentDown(Key::Escape)) {
    player_.ExitFullscreen();
  }
  if (open_ && (currentDeviceOrientation_ != ChooseOrientation() ||
                currentScreenOrientation_ != screen.orientation())) {
    Refit(Motion::Animated);
  }

  const Orientation held = screen.deviceOrientation();
  // One change of the device's orientation is acted on once. The field is empty at first, so the
  // first call counts as a change too.
  if (std::exchange(lastDeviceOrientation_, held) == held) return;
  // Landscape opens the overlay and portrait closes it. A device lying flat does neither.
  if (open_ ? IsPortrait(held) : IsLandscape(held)) {
    player_.ToggleFullscreen();
    Log::Message("{} fullscreen because the device's orientation is {}.",
                 open_ ? "Entered" : "Left", EnumName(held));
  }
}

Routine VideoFullscreen::UpdateFullscreenContainerSizeDelayed() {
  // The canvas may not have its new size yet while the stage is still reporting the change.
  co_await WaitForEndOfFrame();
  // The overlay may have closed during the wait. The size is set here as well because
  // TurnContainer leaves it alone when the chosen orientation is neither portrait nor landscape.
  if (open_) container_->setSizeDelta(canvas_->size());
  Refit(Motion::AtOnce);
}

// Follows the screen at first and the device after that. When a lock rules the candidate out, the
// current orientation is kept if it fits, then the screen's is tried, then a fixed one. With
// LockInLandscape on a portrait screen the first choice is LandscapeLeft.
Orientation VideoFullscreen::ChooseOrientation() const {
  using Rule = CustomVideoPlayer::FullscreenOrientation;
  const auto& screen = Service<DeviceScreen>();
  const std::optional<Orientation> current = currentDeviceOrientation_;
  const Orientation candidate = current ? screen.deviceOrientation() : screen.orientation();

  if (player_.fullscreenOrientation == Rule::LockInPortrait && !IsPortrait(candidate)) {
    return IsPortrait(current)                ? *current
           : IsPortrait(screen.orientation()) ? screen.orientation()
                                              : Portrait;
  }
  if (player_.fullscreenOrientation == Rule::LockInLandscape && !IsLandscape(candidate)) {
    return IsLandscape(current)                ? *current
           : IsLandscape(screen.orientation()) ? screen.orientation()
                                               : LandscapeLeft;
  }
  // A device lying flat does not tell which way is up, so the content stays as it is.
  return candidate == FaceUp || candidate == FaceDown ? current.value_or(candidate) : candidate;
}

void VideoFullscreen::TurnContainer() {
  const Orientation device = *currentDeviceOrientation_, screen = *currentScreenOrientation_;
  if (!IsPortrait(device) && !IsLandscape(device)) return;

  Vector2 size = canvas_->size();
  // The screen is locked to its own orientation, so one that is not allowed but has the same shape
  // is upside down.
  float angle = Allows(Service<DeviceScreen>().autoRotation, device) ? 0 : 180;
  if (IsPortrait(device) != IsPortrait(screen)) {
    // Turning either the device or the screen to its opposite changes the sign. For a device in
    // LandscapeLeft and a screen in Portrait the index is 2 + 1, which gives -90.
    constexpr std::array<float, 4> kQuarterTurns{-90, 90, 90, -90};
    angle = kQuarterTurns[(device == LandscapeLeft || device == PortraitUpsideDown ? 2 : 0) +
                          (screen == Portrait || screen == LandscapeLeft ? 1 : 0)];
    // After a quarter turn the container's width runs along the canvas's height: a canvas of 1080
    // by 1920 needs a container of 1920 by 1080.
    std::swap(size.x, size.y);
  }
  container_->setPlacement({.sizeDelta = size, .localRotation = angle});
}

Vector2 VideoFullscreen::PictureSize() const {
  using Scale = CustomVideoPlayer::FullscreenScale;
  const Vector2 native = player_.GetVideoNativeSize(), room = container_->size();
  if (player_.fullscreenScale == Scale::Original) return native;
  // A video without a known size fills the room, which also keeps the divisions below from
  // dividing by zero.
  if (player_.fullscreenScale == Scale::Stretch || native.x <= 0 || native.y <= 0) return room;
  // For a video of 1600 by 900 in a room of 800 by 600 the factors are 0.5 and 0.67. FitInParent
  // gives 800 by 450, and the remaining mode covers the room with about 1067 by 600.
  const float across = room.x / native.x, up = room.y / native.y;
  return native * (player_.fullscreenScale == Scale::FitInParent ? std::min(across, up)
                                                                 : std::max(across, up));
}

void VideoFullscreen::ApplySafeArea() {
  const Vector2 screen = Service<DeviceScreen>().size(), canvas = canvas_->size();
  const Rect safe = Service<DeviceScreen>().safeArea();
  const auto inset = [&](Axis axis) {
    // The wider of the two opposite margins counts for both sides, so the padding does not depend
    // on which way round the content is.
    return canvas[axis] *
           std::max(safe.min()[axis] / screen[axis], 1 - safe.max()[axis] / screen[axis]);
  };
  Vector2 pad{inset(Axis::Horizontal), inset(Axis::Vertical)};
  // After a quarter turn the content's horizontal axis lies along the screen's vertical one.
  if ((IsPortrait(currentScreenOrientation_) && IsLandscape(currentDeviceOrientation_)) ||
      (IsLandscape(currentScreenOrientation_) && IsPortrait(currentDeviceOrientation_))) {
    std::swap(pad.x, pad.y);
  }

  RemoveSafeArea();
  for (const LayoutGroupData& entry : safeAreaGroups_) {
    if (!entry.layoutGroup) continue;
    SceneObject& object = entry.layoutGroup->sceneObject();
    RectOffset padding = entry.initialPadding;
    Vector2 sizeDelta = entry.initialSizeDelta;
    // `gap` is the fraction of the screen between the group's anchor and that side.
    const auto padSide = [&](Axis axis, float gap, int& side) {
      const float limit = pad[axis] / screen[axis];
      if (!(gap < limit) || limit <= 0) return;
      // A group at the very edge gets the whole padding, and less the further in it is anchored.
      // With a pad of 40, a limit of 0.04 and a gap of 0.01, three quarters remain, which is 30.
      const float added = std::ceil(pad[axis] * (1 - gap / limit));
      side += static_cast<int>(added);
      // With its anchors together the group has a fixed size and must grow by the padding, or its
      // content would be squeezed. A stretched group keeps its size delta.
      if (Approximately(object.anchorMin()[axis], object.anchorMax()[axis])) {
        sizeDelta[axis] = entry.initialSizeDelta[axis] + added;
      }
    };
    padSide(Axis::Horizontal, object.anchorMin().x, padding.left);
    padSide(Axis::Horizontal, 1 - object.anchorMax().x, padding.right);
    padSide(Axis::Vertical, 1 - object.anchorMax().y, padding.top);
    padSide(Axis::Vertical, object.anchorMin().y, padding.bottom);
    entry.layoutGroup->setPadding(padding);
    object.setSizeDelta(sizeDelta);
  }
}

void VideoFullscreen::RemoveSafeArea() {
  for (const LayoutGroupData& entry : safeAreaGroups_) {
    if (!entry.layoutGroup) continue;
    entry.layoutGroup->setPadding(entry.initialPadding);
    entry.layoutGroup->sceneObject().setSizeDelta(entry.initialSizeDelta);
  }
}

}  // namespace VostDigital::Libs::UIExtensions
