#include "server/account_endpoints.h"

#include "device/device_info.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "server/log_privacy.h"

namespace VostDigital::TavioStudio {

RoutineHandle AccountEndpoints::GetServerStatus(Component& owner, StatusCallback done) {
  return Fetch(owner, {"PingDataResponseObject", SendGetJsonWebRequest(GetServerPingUrl())},
               pingDataResponse, std::move(done));
}

RoutineHandle AccountEndpoints::Login(Component& owner, const std::string& appId,
                                      const std::string& username, const std::string& password,
                                      StatusCallback done) {
  return Login(owner, appId, username, password, {}, std::move(done));
}

RoutineHandle AccountEndpoints::Login(Component& owner, const std::string& appId,
                                      const std::string& username, const std::string& password,
                                      const std::string& smsCode, StatusCallback done) {
  const DeviceFacts& device = Service<DeviceInfo>().facts();
  const auto [deviceId, unsupported] = AppState::GetDeviceUniqueIdentifier();
  const LoginData body{.appId = appId,
                       .appVersion = device.applicationVersion,
                       .username = username,
                       .password = password,
                       .smsCode = smsCode,
                       .deviceId = deviceId,
                       .deviceName = device.name,
                       .deviceModel = device.model,
                       .operatingSystem = device.operatingSystem,
                       .unsupportedIdentifier = unsupported,
                       .platform = std::string(PlatformName(device.platform)),
                       .installId = AppState::GetInstallationIdentifier().identifier};
  return Fetch(owner, Post("Login", GetPlayerPostLoginURL(), body), loginResponse, std::move(done));
}

RoutineHandle AccountEndpoints::RecoverToken(Component& owner, const std::string& appId,
                                             const std::string& email, const std::string& phone,
                                             StatusCallback done) {
  const auto [deviceId, unsupported] = AppState::GetDeviceUniqueIdentifier();
  const RecoverData body{appId, deviceId, email, phone, unsupported};
  return Fetch(owner, Post("RecoverToken", GetPlayerRecoverTokenURL(), body), recoverResponse,
               std::move(done));
}

RoutineHandle AccountEndpoints::ExternalLogin(Component& owner, const std::string& appId,
                                              const std::string& username, const std::string& token,
                                              const std::string& refreshToken,
                                              ProviderCallback<ExternalLoginDataReturn> done) {
  const ExternalLoginData body{appId, token, refreshToken, username};
  return AskProvider(owner, Post("Login", GetPlayerPostExternalRegisterURL(), body),
                     "ExternalLogin", {token, refreshToken}, std::move(done));
}

RoutineHandle AccountEndpoints::RegisterPlayer(Component& owner, const std::string& appId,
                                               const std::string& username,
                                               const std::string& password,
                                               const std::string& userRef, const std::string& name,
                                               const std::string& email, StatusCallback done) {
  const RegisterPlayerData body{.username = username,
                                .password = password,
                                .ref = userRef,
                                .playername = name,
                                .email = email};
  return Send(owner, Post("RegisterPlayer", GetPlayerPostRegisterPlayerURL(appId), body),
              std::move(done));
}

RoutineHandle AccountEndpoints::RegisterPlayer(
    Component& owner, const std::string& appId, const std::string& username,
    const std::string& password, const std::string& userRef, const std::string& name,
    const std::string& nickname, const std::string& gender, const std::string& phone,
    const std::string& birthDate, const std::string& email, const std::string& organization,
    const std::string& sector, const std::string& duty, StatusCallback done) {
  const RegisterPlayerData body{username, password,  userRef, name,         nickname, email,
                                gender,   birthDate, phone,   organization, sector,   duty};
  const std::string url = GetPlayerPostRegisterPlayerURL(appId);
  Log::Message("{}", url);
  return Fetch(owner, Post("RegisterPlayer", url, body), registerResponse, std::move(done));
}

RoutineHandle AccountEndpoints::QueltRegisterPlayer(
    Component& owner, const std::string& username, const std::string& token,
    ResultCallback<QueltRegisterPlayerResponse> done) {
  const QueltRegisterPlayerData body{username, token};
  return Ask(owner, Post("RegisterPlayer", GetQueltPostRegisterPlayerURL(), body), std::move(done));
}

RoutineHandle AccountEndpoints::RegisterTutee(Component& owner, const std::string& appId,
                                              const std::string& tutorUsername,
                                              const std::string& tuteeEmail,
                                              const std::string& tuteeName, std::int32_t profileId,
                                              bool sendMail, bool reportTutor, bool forceNew,
                                              bool forceArchive, TuteeCallback done) {
  const RegisterTuteeData body{appId,       tutorUsername, tuteeEmail,   tuteeName, sendMail,
                               reportTutor, forceNew,      forceArchive, profileId};
  StatusCallback report = [done = std::move(done)](std::int64_t status, const std::string& error) {
    const auto answer = registerTuteeResponse();
    if (done) done(status, answer ? answer->username() : "", error);
  };
  return Fetch(owner, Post("RegisterTutee", GetPlayerPostRegisterTuteeURL(), body),
               registerTuteeResponse, std::move(report));
}

RoutineHandle AccountEndpoints::ArchiveTutee(Component& owner, const std::string& appId,
                                             const std::string& tutorUsername,
                                             const std::string& tuteeUsername, bool archived,
                                             StatusCallback done) {
  const ArchiveTuteeData body{appId, tutorUsername, tuteeUsername, archived};
  return Send(owner, Post("ArchiveTutee", GetPlayerPostArchiveTuteeURL(), body), std::move(done));
}

RoutineHandle AccountEndpoints::GetTutorTutees(Component& owner, const std::string& appId,
                                               const std::string& tutorUsername,
                                               ErrorCallback done) {
  const std::string url = GetPlayerGetTutorTuteesURL(appId, tutorUsername);
  return Fetch(owner, {"GetTutorTutees", SendGetJsonWebRequest(url), tutorUsername},
               getTutorTuteesResponse, std::move(done));
}

RoutineHandle AccountEndpoints::GetPlayerInfo(Component& owner, ErrorCallback done) {
  return Fetch(owner, {"GetPlayerInfo", SendGetJsonWebRequest(GetPlayerGetInfoURL())},
               playerInfoResponse, std::move(done));
}

RoutineHandle AccountEndpoints::UpdatePlayerInfo(Component& owner, const std::string& name,
                                                 const std::string& email, StatusCallback done) {
  const PlayerInfoUpdateObject body{.playername = name, .email = email};
  return Send(owner, Post("UpdatePlayerInfo", GetPlayerPostInfoURL(), body), std::move(done));
}

RoutineHandle AccountEndpoints::UpdatePlayerInfo(
    Component& owner, const std::string& username, const std::string& password,
    const std::string& userRef, const std::string& name, const std::string& nickname,
    const std::string& gender, const std::string& countryCode, const std::string& areaCode,
    const std::string& userNumber, const std::string& birthDate, const std::string& email,
    const std::string& organization, const std::string& sector, const std::string& duty,
    StatusCallback done) {
  const PlayerInfoUpdateObject body{username,   password,     userRef,   name,        nickname,
                                    email,      gender,       birthDate, countryCode, areaCode,
                                    userNumber, organization, sector,    duty};
  return Send(owner, Post("UpdatePlayerInfo", GetPlayerPostInfoURL(), body), std::move(done));
}

RoutineHandle AccountEndpoints::PostPushToken(Component& owner, const std::string& token,
                                              ErrorCallback done) {
  PushData body{.iid = token,
                .platform = std::string(PlatformName(Service<DeviceInfo>().facts().platform))};
  if (const AppState* app = AppState::instance()) {
    body.appId = app->appId;
    body.username = app->currentUsername;
  }
  return Send(owner, Post("PostPushToken", GetPlayerPostPushTokenURL(), body), std::move(done));
}

void AccountEndpoints::LogProviderError(std::string_view operation, std::int64_t status,
                                        const std::string& error,
                                        const std::vector<std::string>& tokens) {
  const bool quotesToken = std::ranges::any_of(tokens, [&](const std::string& token) {
    return !token.empty() && error.find(token) != std::string::npos;
  });
  Log::Error("[{}] Error in Return Code: {} -> Msg: {}", operation, status,
             quotesToken ? std::string(kHidden) : WithoutSecrets(error));
}

}  // namespace VostDigital::TavioStudio
