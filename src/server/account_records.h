#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/fields.h"
#include "foundation/model/login_data.h"

namespace VostDigital::TavioStudio {

// The bodies and answers of the account operations. Name them as RuntimeServerManager::LoginData.
struct AccountRecords {
  using LoginResponseObject = TavioStudio::LoginResponseObject;
  using PlayerInfoResponseObject = TavioStudio::PlayerInfoResponseObject;
  using TeamPlayer = TavioStudio::TeamPlayer;

  // The body of a sign-in, not the cached record of the same name.
  struct LoginData {
    std::string appId, appVersion, username, password, smsCode, profileName, profileId;
    std::string deviceId, deviceName, deviceModel, operatingSystem;
    bool unsupportedIdentifier = false;
    std::string platform, installId;

    JSON_FIELDS(appId, appVersion, username, password, smsCode, profileName, profileId, deviceId,
                deviceName, deviceModel, operatingSystem, unsupportedIdentifier, platform,
                installId)
  };

  // The error text of a refused sign-in or registration.
  struct ErrorObject {
    std::string error;

    JSON_FIELDS(error)
  };

  struct RecoverData {
    std::string appId, deviceId, email, phone;
    bool unsupportedIdentifier = false;

    JSON_FIELDS(appId, deviceId, email, phone, unsupportedIdentifier)
  };

  struct RecoverTokenResponseObject {
    std::string appId, deviceId, email, phone;

    JSON_FIELDS(appId, deviceId, email, phone)
  };

  // The error text of a refused recovery.
  struct RecoverErrorObject {
    std::string status, message, code;

    JSON_FIELDS(status, message, code)
  };

  struct ExternalLoginData {
    std::string appId, accessToken, refreshToken, username;

    JSON_FIELDS(appId, accessToken, refreshToken, username)
  };

  struct ExternalLoginDataReturn {
    std::string message, username, accessToken, expiration, refreshToken;
    std::int32_t status = 0;

    JSON_FIELDS(message, username, accessToken, expiration, refreshToken, status)
  };

  struct ProxyRequest {
    std::string appId, accessToken, refreshToken, expiration;

    JSON_FIELDS(appId, accessToken, refreshToken, expiration)
  };

  template <class Content>
  struct ProxyDataReturn {
    Content content{};
    std::int32_t status = 0;
    std::string message, accessToken, refreshToken, expiration;

    JSON_FIELDS(content, status, message, accessToken, refreshToken, expiration)
  };

  struct RegisterPlayerData {
    std::string username, password, ref, playername, nickname, email, gender, birthdate, phone;
    std::string organization, sector, duty;

    JSON_FIELDS(username, password, ref, playername, nickname, email, gender, birthdate, phone,
                organization, sector, duty)
  };

  struct RegisterResponseObject {
    std::string username, password, nickname;
    // What the account waits for: 0 nothing, 1 an e-mail, 2 an SMS, 3 both.
    std::uint32_t validationType = 0;

    JSON_FIELDS(username, password, nickname, validationType)
  };

  struct QueltRegisterPlayerData {
    std::string username, token;

    JSON_FIELDS(username, token)
  };

  struct QueltRegisterPlayerResponse {
    std::string message, username;
    std::int64_t status = 0;

    JSON_FIELDS(message, username, status)
  };

  struct RegisterTuteeData {
    std::string appId;
    // The tutor's.
    std::string username;
    std::string studentEmail, studentName;
    bool sendMail = false, reportTutor = false, forceNew = false, forceArchive = false;
    std::int32_t profileId = 0;

    JSON_FIELDS(appId, username, studentEmail, studentName, sendMail, reportTutor, forceNew,
                forceArchive, profileId)
  };

  struct RegisterTuteeResponse {
    std::string error, message, success;
    std::int32_t status = 0;

    const std::string& username() const { return success; }

    JSON_FIELDS(error, message, success, status)
  };

  struct ArchiveTuteeData {
    std::string appId, tutor, username;
    bool archived = false;

    JSON_FIELDS(appId, tutor, username, archived)
  };

  struct TuteeData {
    std::string username, name;
    bool archived = false;

    JSON_FIELDS(username, name, archived)
    JSON_REQUIRED(username)
  };

  struct TuteesResponse {
    std::vector<TuteeData> collection;

    JSON_FIELDS(collection)
    JSON_REQUIRED(collection)
  };

  struct PlayerInfoUpdateObject {
    std::string username, password, ref, playername, nickname, email, gender, birthdate;
    std::string countryCode, areaCode, userNumber, organization, sector, duty;

    JSON_FIELDS(username, password, ref, playername, nickname, email, gender, birthdate,
                countryCode, areaCode, userNumber, organization, sector, duty)
  };

  struct PushData {
    // The push token.
    std::string iid;
    std::string appId, platform, username;

    JSON_FIELDS(iid, appId, platform, username)
  };

  struct PingDataResponseObject {
    std::string code;

    JSON_FIELDS(code)
  };
};

}  // namespace VostDigital::TavioStudio
