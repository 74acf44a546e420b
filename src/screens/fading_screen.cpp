#include "screens/fading_screen.h"

#include "engine/reflection/reflect.h"
#include "foundation/scene/delay_utils.h"
#include "foundation/scene/tween_utils.h"

namespace VostDigital::TavioStudio {

REFLECT(FadingScreen) {
  REFLECT_FIELD(canvasGroup);
  REFLECT_FIELD(fadeCurve);
}

void FadingScreen::Awake() {
  startTime = DateTime::UtcNow();
  ShowFade(Clamp01(fadeCurve.Evaluate(0)));
}

void FadingScreen::FadeIn() {
  if (canvasGroup) canvasGroup->sceneObject().SetActive(true);
  Fade(0, 1, 0, nullptr);
}

void FadingScreen::FadeOut(std::function<void()> then, float delay) {
  // What has faded out runs no more. Its spinner would keep the frames going for ever when nothing
  // takes the screen's place, as when the first page cannot load its template.
  Fade(1, 0, delay, [this, then = std::move(then)] {
    if (canvasGroup) canvasGroup->sceneObject().SetActive(false);
    if (then) then();
  });
}

void FadingScreen::AfterMinimumStay(std::function<void()> action) {
  // A clock that is set back meanwhile must not hold the screen up.
  const auto isTooSoon = [this] {
    return (DateTime::UtcNow() - startTime).Abs() < TimeSpan::FromSeconds(1);
  };
  DelayUtils::WaitWhile(*this, isTooSoon, false, std::move(action));
}

void FadingScreen::ShowFade(float value) {
  if (canvasGroup) canvasGroup->setAlpha(value);
}

void FadingScreen::Fade(float from, float to, float delay, std::function<void()> then) {
  fade_.Stop();
  fade_ = TweenUtils::TweenValues(
      from, to, 1, delay, fadeCurve, *this, [this](float value) { ShowFade(value); },
      std::move(then));
}

}  // namespace VostDigital::TavioStudio
