#pragma once

#include "screens/fading_screen.h"

namespace VostDigital::TavioStudio {

// The splash: it stays while the controller loads the app record.
class AppLoaderSceneManager : public FadingScreen {
  REFLECTED(AppLoaderSceneManager, FadingScreen)

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnLoadFinished();
};

}  // namespace VostDigital::TavioStudio
