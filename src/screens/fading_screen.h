#pragma once

#include <functional>

#include "engine/graphics/canvas_group.h"
#include "engine/values/curve.h"
#include "engine/values/date_time.h"

namespace VostDigital::TavioStudio {

// The script of a screen that fades in and out, over a second each way.
class FadingScreen : public Component {
  REFLECTED(FadingScreen, Component)

 public:
  Ref<CanvasGroup> canvasGroup;
  Curve fadeCurve;
  // When it woke, in UTC.
  DateTime startTime;

 protected:
  // Shows the start of the fade-in.
  void Awake() override;

  // Each takes the place of a fade that is still running. A fade-out ends by switching off what
  // it faded, before `then`; a fade-in switches it on again.
  void FadeIn();
  void FadeOut(std::function<void()> then, float delay = 0);
  // At once, or when the screen has been up for a second: less would be a flicker.
  void AfterMinimumStay(std::function<void()> action);

  virtual void ShowFade(float value);

 private:
  void Fade(float from, float to, float delay, std::function<void()> then);

  RoutineHandle fade_;
};

}  // namespace VostDigital::TavioStudio
