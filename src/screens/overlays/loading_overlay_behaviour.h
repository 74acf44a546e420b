#pragma once

#include "app/overlays.h"
#include "engine/controls/slider.h"
#include "engine/graphics/canvas_group.h"
#include "engine/values/curve.h"

namespace VostDigital::TavioStudio {

// Covers every scene while the player is busy. It does not count its callers: the first Exit hides
// it.
class LoadingOverlayBehaviour : public LoadingOverlay {
  REFLECTED(LoadingOverlayBehaviour, LoadingOverlay)

 public:
  enum class State { IDLE, WAITING, ENTER_STARTED, ENTER_FINISHED, EXIT_STARTED, EXIT_FINISHED };

  static constexpr int kSortingOrder = 32757;

  // In seconds. The timeout is only carried.
  float delay = 1, timeout = 30, fadeDuration = 0.5f;
  Curve fadeCurve;
  // On a child, since its object is switched off while nothing is shown.
  Ref<CanvasGroup> canvasGroup;
  // The second holds the progress bar.
  Ref<SceneObject> loadingPanel, downloadingPanel;
  Ref<Text> loadingText, downloadingText;

  State state() const { return state_; }

  // Unless it is idle, this only refreshes the captions.
  void Enter(bool instant) override;
  // Drops a show that still waits for its delay, but lets a fade-in finish.
  void Exit() override;
  void OnUpdateProgress(double progress);

 protected:
  void Awake() override;
  // The controller wakes beside it, perhaps later.
  void Start() override;

 private:
  Routine EnterCoroutine(float seconds);
  Routine ExitCoroutine();
  RoutineHandle Fade(float from, float to);
  void UpdateCallback(float value);

  Ref<Slider> downloadSlider_;
  State state_ = State::IDLE;
  RoutineHandle entering_;
};

}  // namespace VostDigital::TavioStudio
