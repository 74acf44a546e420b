#pragma once

#include "server/request_job.h"

namespace VostDigital::TavioStudio {

// Sign-in, registration, tutees and the profile. Texts are sent as they are given.
class AccountEndpoints : public RequestJob {
 public:
  // The answer is null on failure.
  template <class Answer>
  using ProviderCallback = std::function<void(std::int64_t status, std::shared_ptr<Answer> answer,
                                              const std::string& error)>;
  using TuteeCallback = std::function<void(std::int64_t status, const std::string& tuteeUsername,
                                           const std::string& error)>;

  static RoutineHandle GetServerStatus(Component& owner, StatusCallback done);

  // A failed sign-in leaves later requests without an access token.
  static RoutineHandle Login(Component& owner, const std::string& appId,
                             const std::string& username, const std::string& password,
                             StatusCallback done);
  static RoutineHandle Login(Component& owner, const std::string& appId,
                             const std::string& username, const std::string& password,
                             const std::string& smsCode, StatusCallback done);
  static RoutineHandle RecoverToken(Component& owner, const std::string& appId,
                                    const std::string& email, const std::string& phone,
                                    StatusCallback done);

  // With the tokens of an outside identity provider.
  static RoutineHandle ExternalLogin(Component& owner, const std::string& appId,
                                     const std::string& username, const std::string& token,
                                     const std::string& refreshToken,
                                     ProviderCallback<ExternalLoginDataReturn> done);
  template <class Content>
  static RoutineHandle SendProxyRequest(Component& owner, const std::string& appId,
                                        const std::string& token, const std::string& refreshToken,
                                        ProviderCallback<ProxyDataReturn<Content>> done) {
    const ProxyRequest body{appId, token, refreshToken};
    return AskProvider(owner, Post("SendProxyRequest", GetPlayerPostExternalProxyURL(), body),
                       "SendProxyRequest", {token, refreshToken}, std::move(done));
  }

  // Only the full form keeps the answer.
  static RoutineHandle RegisterPlayer(Component& owner, const std::string& appId,
                                      const std::string& username, const std::string& password,
                                      const std::string& userRef, const std::string& name,
                                      const std::string& email, StatusCallback done);
  static RoutineHandle RegisterPlayer(Component& owner, const std::string& appId,
                                      const std::string& username, const std::string& password,
                                      const std::string& userRef, const std::string& name,
                                      const std::string& nickname, const std::string& gender,
                                      const std::string& phone, const std::string& birthDate,
                                      const std::string& email, const std::string& organization,
                                      const std::string& sector, const std::string& duty,
                                      StatusCallback done);
  static RoutineHandle QueltRegisterPlayer(Component& owner, const std::string& username,
                                           const std::string& token,
                                           ResultCallback<QueltRegisterPlayerResponse> done);

  static RoutineHandle RegisterTutee(Component& owner, const std::string& appId,
                                     const std::string& tutorUsername,
                                     const std::string& tuteeEmail, const std::string& tuteeName,
                                     std::int32_t profileId, bool sendMail, bool reportTutor,
                                     bool forceNew, bool forceArchive, TuteeCallback done);
  static RoutineHandle ArchiveTutee(Component& owner, const std::string& appId,
                                    const std::string& tutorUsername,
                                    const std::string& tuteeUsername, bool archived,
                                    StatusCallback done);
  static RoutineHandle GetTutorTutees(Component& owner, const std::string& appId,
                                      const std::string& tutorUsername, ErrorCallback done);

  // The access token names the player.
  static RoutineHandle GetPlayerInfo(Component& owner, ErrorCallback done);
  static RoutineHandle UpdatePlayerInfo(Component& owner, const std::string& name,
                                        const std::string& email, StatusCallback done);
  static RoutineHandle UpdatePlayerInfo(Component& owner, const std::string& username,
                                        const std::string& password, const std::string& userRef,
                                        const std::string& name, const std::string& nickname,
                                        const std::string& gender, const std::string& countryCode,
                                        const std::string& areaCode, const std::string& userNumber,
                                        const std::string& birthDate, const std::string& email,
                                        const std::string& organization, const std::string& sector,
                                        const std::string& duty, StatusCallback done);

  // For the controller's current app and user.
  static RoutineHandle PostPushToken(Component& owner, const std::string& token,
                                     ErrorCallback done);

 private:
  template <class Body>
  static Call Post(std::string_view tag, std::string url, const Body& body) {
    return {tag,
            SendPostJsonWebRequest(std::move(url), Json::Write(body)),
            {},
            /*isConfidential=*/true};
  }

  template <class Answer>
  static RoutineHandle AskProvider(Component& owner, Call call, std::string_view operation,
                                   std::vector<std::string> tokens, ProviderCallback<Answer> done) {
    return Ask<Answer>(
        owner, std::move(call),
        [=](std::int64_t status, const std::string& error, std::shared_ptr<Answer> answer) {
          if (done) done(status, std::move(answer), error);
          if (!error.empty()) LogProviderError(operation, status, error, tokens);
        });
  }

  static void LogProviderError(std::string_view operation, std::int64_t status,
                               const std::string& error, const std::vector<std::string>& tokens);
};

}  // namespace VostDigital::TavioStudio
