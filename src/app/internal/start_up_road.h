#pragma once

#include "app/app_controller.h"

namespace VostDigital::TavioStudio {

// Decides which scene comes next on the way from the splash to the first page.
class StartUpRoad {
 public:
  explicit StartUpRoad(AppController& app) : app_(app) {}

  void ApplyVersionPolicy();
  void AfterWelcome();
  void AfterDataLoader();
  void SelectLanguageAgain();
  void LoadDataAgain();

 private:
  void StopWithoutAppRecord();
  void DemandUpdate();
  void OfferUpdate();
  void GoToSignIn();
  void TakeTheOnlyLanguage();
  void MirrorTeamOnceADay();
  // Empty when the app record has no address for updates.
  AppController::Action UpdateAction() const;

  AppController& app_;
};

}  // namespace VostDigital::TavioStudio
