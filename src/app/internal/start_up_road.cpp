/*
 * Leads the app from its loaded record to the first page: version check, sign-in, language, then
 * the content. Where the player has to act, a step loads a scene or shows a fallback or dialog and
 * returns, so the next step starts from the state kept in app_. Steps that need no answer are
 * passed over, such as the welcome when skipWelcome is set or the language when there is only one.
 */
#include "app/internal/start_up_road.h"

#include "device/device_info.h"
#include "device/dialogs.h"
#include "device/settings.h"
#include "device/system_shell.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"
#include "foundation/extensions/dates.h"
#include "foundation/text/version_compare_utils.h"
#include "server/log_privacy.h"

namespace VostDigital::TavioStudio {
namespace {

constexpr Color kOutdatedVersionColor = ToColor({233, 118, 0, 255});

const std::string& InstalledVersion() { return Service<DeviceInfo>().facts().applicationVersion; }

// An empty version sets no limit, and an equal one is not below. With 2.1.0 installed, 2.2.0 gives
// true while 2.1.0 and an empty text give false.
bool IsInstalledBelow(const std::string& version) {
  return !version.empty() && VersionCompareUtils::Compare(InstalledVersion(), version) < 0;
}

// The Live mode keeps nothing on the device, so without a connection it has nothing to show.
std::string MissingContentsText(const AppState& app) {
  if (app.contentDownloadMode == AppState::ContentDownloadMode::Live) {
    return AppState::GetI18n("app.live.needs.connection",
                             "This app is shown straight from the server, so it needs a "
                             "connection. Connect to the internet and try again.");
  }
  return AppState::GetI18n(
      "app.missing.page.contents",
      "One or more page contents are missing. Check your internet connection and try again.");
}

std::string RetryText() { return AppState::GetI18n("app.retry", "Retry"); }

std::string UpdateNowText() { return AppState::GetI18n("app.update.now", "Update now"); }
std::string UpdateLaterText() { return AppState::GetI18n("app.update.later", "Update later"); }

}  // namespace

// The minimum must be tested first, because a version below it is usually below the recommended
// one too. With minimum 2.0 and recommended 3.0, version 1.5 has to update, 2.4 gets the offer and
// 3.0 goes on to sign in. The null test comes before all, as the later steps read the record.
void StartUpRoad::ApplyVersionPolicy() {
  if (!app_.appData) return StopWithoutAppRecord();
  if (IsInstalledBelow(app_.appData->minVersion)) return DemandUpdate();
  if (IsInstalledBelow(app_.appData->recVersion)) return OfferUpdate();
  GoToSignIn();
}

void StartUpRoad::StopWithoutAppRecord() {
  Log::Error("AppData is null. Aborting.");
  // The old listeners go first, so that several retries do not make the start-up go on several
  // times after one load.
  const auto retry = [this] {
    app_.OnAppLoadFinished.RemoveAllListeners();
    app_.OnAppLoadFinished.AddListener(&app_, [this] { app_.ProceedAfterAppLoader(); });
    app_.InitApp();
  };
  app_.ShowFallback({MissingContentsText(app_), RetryText(), true, retry});
}

void StartUpRoad::DemandUpdate() {
  Log::Error("Current app version ({}) is lesser than minimal ({}).", InstalledVersion(),
             app_.appData->minVersion);
  const std::string message = AppState::GetI18n(
      "app.template.missing",
      "Your version is out of date. To access this content, update your version in the stores.");
  // Nothing here leads on to GoToSignIn, so the player stays at this message. The action is empty
  // if the record has no update address.
  app_.ShowFallback({message, UpdateNowText(), false, UpdateAction()});
}

void StartUpRoad::OfferUpdate() {
  const VersionOverlay* overlay = app_.buildVersionOverlayBehaviour;
  if (overlay && overlay->appVersionText) overlay->appVersionText->setColor(kOutdatedVersionColor);
  // Comes before the texts below are looked up, so that a sole language is already set for them.
  TakeTheOnlyLanguage();
  Log::Error("Current app version ({}) is lesser than recommended ({}).", InstalledVersion(),
             app_.appData->recVersion);

  const auto later = [this] { GoToSignIn(); };
  // Opening the store does not end the app, so a fallback stays behind from which the player can
  // still go on to sign in. The update action is made now and kept in the closure.
  const auto now = [this, later, update = UpdateAction()] {
    if (update) update();
    const std::string message = AppState::GetI18n(
        "app.update.later.missing.contents",
        "You may choose to update later but you will be missing on new contents.");
    app_.ShowFallback({message, UpdateLaterText(), false, later});
  };
  Service<Dialogs>().Show(
      {AppState::GetI18n("app.update.available", "Updates available"),
       AppState::GetI18n(
           "app.update.recommended.version",
           "You may choose to update later, but this version will be discotinued soon."),
       {UpdateNowText(), now},
       DialogButton{UpdateLaterText(), later}});
}

// Empty when there is no address, so whoever calls the action must test it first. The address is
// copied, which keeps the action valid if the app record is replaced.
AppController::Action StartUpRoad::UpdateAction() const {
  if (app_.appData->updateUrl.empty()) return {};
  return [address = app_.appData->updateUrl] { Service<SystemShell>().OpenAddress(address); };
}

void StartUpRoad::GoToSignIn() {
  // This step has been reached, so a later load of the app must not run it again through an old
  // listener.
  app_.OnAppLoadFinished.RemoveAllListeners();
  if (app_.skipWelcome) {
    // Without a welcome scene nobody signs in, so a name left from before must not stay in use.
    app_.currentUsername.clear();
    AfterWelcome();
  } else {
    app_.LoadScene("Welcome");
  }
}

void StartUpRoad::AfterWelcome() {
  // The log tells only whether there is a name, not which.
  Log::Message("Current username: {}", app_.currentUsername.empty() ? "" : kHidden);
  TakeTheOnlyLanguage();
  // Still empty only if the app has no language or several and none was set before; then the
  // player chooses.
  if (app_.currentLanguageCode.empty()) {
    app_.LoadScene("SelectLanguage");
  } else {
    app_.ProceedAfterSelectLanguage();
  }
}

// With no language or with several the current code is left as it is.
void StartUpRoad::TakeTheOnlyLanguage() {
  if (!app_.appData || app_.appData->langs.size() != 1) return;
  app_.SetCurrentLanguage(app_.appData->langs.front().code);
}

void StartUpRoad::AfterDataLoader() {
  const auto pages = app_.pageCollection();
  // Without pages, or with no root node to start from, nothing can be opened. Retry goes back to
  // the step after the language choice, not to the start.
  if (!pages || pages->collection.empty() || pages->rootPageNodeId == 0) {
    return app_.ShowFallback({MissingContentsText(app_), RetryText(), true,
                              [this] { app_.ProceedAfterSelectLanguage(); }});
  }

  if (!kDebugBuild && app_.buildVersionOverlayBehaviour) {
    app_.buildVersionOverlayBehaviour->sceneObject().SetActive(false);
  }
  app_.initialized = true;
  std::uint64_t firstNodeId = pages->rootPageNodeId;
  if (app_.cachedFirstNodeId != 0) {
    // So that going back leads to the root.
    if (const auto root = app_.FindPageByNode(firstNodeId)) app_.currentPageId = root->id;
    firstNodeId = app_.cachedFirstNodeId;
  }
  app_.LoadPageByNode(firstNodeId, {});
  MirrorTeamOnceADay();
}

// Runs at most once per calendar day for each team, as the key holds the team token. Only days are
// compared: after a sync late on Monday evening, one early on Tuesday is due, though few hours
// have passed. A team without an entry gets the zero date and is due at once.
void StartUpRoad::MirrorTeamOnceADay() {
  if (app_.contentDownloadMode == AppState::ContentDownloadMode::Live) return;
  if (app_.currentTeamToken.empty()) return;

  Settings& settings = Service<Settings>();
  const std::string key = ControllerSettingsKey("LastTeamDataSync." + app_.currentTeamToken);
  const auto last = DateTime::Parse(settings.GetString(key, ExtensionUtils::kZeroDateText));
  const DateTime today = DateTime::Today();
  if (!last || (today - *last).ticks < TimeSpan::kTicksPerDay) return;
  // Written before the load starts, so the day counts as used whatever comes of the load.
  settings.SetString(key, ExtensionUtils::ToISOString(today));
  app_.InitTeamDataLoader();
}

void StartUpRoad::SelectLanguageAgain() {
  app_.hasAlreadyAskedForUpdate = false;
  app_.LoadScene("SelectLanguage");
}

void StartUpRoad::LoadDataAgain() {
  // The snooze is deleted before the scene loads, so that the loader does not find it.
  Service<Settings>().DeleteKey(app_.updateSnoozeKey());
  app_.LoadScene("DataLoader");
}

}  // namespace VostDigital::TavioStudio
