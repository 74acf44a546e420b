#pragma once

#include <functional>
#include <string>

#include "engine/controls/button.h"
#include "engine/graphics/text.h"
#include "screens/fading_screen.h"

namespace VostDigital::TavioStudio {

// The script of "Fallback", where the player stops when it cannot go on by itself. It shows the
// process's FallbackMessage, and clears that when it is left, if the app record is there.
class FallbackSceneManager : public FadingScreen {
  REFLECTED(FallbackSceneManager, FadingScreen)

 public:
  Ref<Text> messageText;
  Ref<Button> retryButton;

  // For the next load of the scene. The last form keeps the caption and the action that were set.
  static void SetMessage(std::string message);
  static void SetMessage(std::string message, std::string actionName, bool actionRequiresFadeOut,
                         std::function<void()> actionCallback);
  static void SetMessage(std::string message, bool actionRequiresFadeOut);

 protected:
  void Awake() override;
  void Start() override { FadeIn(); }
  void OnDestroy() override;
  void ShowFade(float value) override;

 private:
  void Act();

  std::string shownMessage_;
};

}  // namespace VostDigital::TavioStudio
