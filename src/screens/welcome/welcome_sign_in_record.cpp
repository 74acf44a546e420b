// What a sign-in leaves on the device.

#include "app/app_controller.h"
#include "app/cached_login.h"
#include "device/settings.h"
#include "engine/core/runtime.h"
#include "foundation/extensions/dates.h"
#include "foundation/text/compare_utils.h"
#include "foundation/text/strings.h"
#include "records/notifications/notification_manager.h"
#include "screens/welcome/player_picture.h"
#include "screens/welcome/welcome_scene_manager.h"
#include "server/runtime_server_manager.h"
#include "state/node_list_files.h"

namespace VostDigital::TavioStudio {
namespace {

// None for a sign-in that was never completed.
std::optional<std::int32_t> ProfileIdOf(const LoginResponseObject* answer) {
  if (!answer || answer->access_token.empty()) return std::nullopt;
  return answer->profileId;
}

}  // namespace

Routine WelcomeSceneManager::CacheLoginDataCoroutine(Attempt attempt) {
  // A change of user acts in the last user's name for a while, and no other attempt may cut in.
  co_await WaitWhile([this] { return isCaching_; });
  isCaching_ = true;
  if (cachedLoginData) co_await StartRoutine(LeaveLastUser(attempt));
  isCaching_ = false;

  const LoginData last = cachedLoginData ? *cachedLoginData : LoginData();
  LoginData record{.username = ToLowerInvariant(attempt.username),
                   .password = attempt.password,
                   .teamToken = last.teamToken,
                   .loginDate = ExtensionUtils::ToISOString(DateTime::UtcNow()),
                   .externalLoginToken = externalLoginToken,
                   .externalLoginRefreshToken = externalLoginRefreshToken,
                   .externalLoginExpirationDate = externalLoginExpirationDate};
  if (attempt.answer) record.loginResponseObject = *attempt.answer;
  if (attempt.profile) record.playerInfoResponseObject = *attempt.profile;
  record.pictureHash = HandlePlayerPicture(record.playerInfoResponseObject.picture,
                                           last.playerInfoResponseObject.picture);
  if (teamPanel->HasMember(attempt.username)) {
    record.teamToken = teamPanel->teamToken();
    teamPanel->CacheTeamData();
  }

  cachedLoginData = std::make_shared<LoginData>(std::move(record));
  CachedLogin::Store(*cachedLoginData);
}

Routine WelcomeSceneManager::LeaveLastUser(Attempt attempt) {
  AppController& app = AppController::Current();
  if (!CompareUtils::Equals(attempt.username, cachedLoginData->username)) {
    Log::Warning("Current signing-in username is different than the cached one.");
    app.currentUsername = cachedLoginData->username;
    co_await app.PostAndDeleteAllDirtyData();
    app.currentUsername.clear();
    cachedLoginData = nullptr;
  } else if (ProfileIdOf(attempt.answer.get()) !=
             ProfileIdOf(&cachedLoginData->loginResponseObject)) {
    Log::Warning("Current signing-in profile id is different than the cached one.");
    app.currentUsername = attempt.username;
    NotificationManager::DeleteAll(false);
    Log::Guard(NodesNotAllowedFile::DeleteAll);
    app.currentUsername.clear();
  }
}

void WelcomeSceneManager::FinishSignIn() {
  const LoginData& record = *cachedLoginData;
  auto& settings = Service<Settings>();
  settings.SetString("UserKey", record.username);
  settings.SetString("UserName", record.playerInfoResponseObject.playername);
  settings.SetString("UserEmail", record.playerInfoResponseObject.email);
  settings.SetString("UserProfile", record.loginResponseObject.profileName);
  settings.SetInt("UserProfileId", record.loginResponseObject.profileId);

  AppController& app = AppController::Current();
  app.currentLoginData = cachedLoginData;
  app.currentUsername = record.username;
  app.currentTeamToken = record.teamToken;
  RuntimeServerManager::SetCachedLoginResponse(
      std::make_shared<LoginResponseObject>(record.loginResponseObject));

  OnSignInSuccess.Invoke();
  FadeOut([] { AppController::Current().ProceedAfterWelcome(); }, 2);
}

}  // namespace VostDigital::TavioStudio
