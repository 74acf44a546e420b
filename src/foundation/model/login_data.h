#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/fields.h"
#include "foundation/model/stored_date.h"

namespace VostDigital::TavioStudio {

struct TeamPlayer {
  std::string username, name;
  // A file hash, or empty.
  std::string picture;

  JSON_FIELDS(username, name, picture)
};

// The server's answer to a sign-in. A team's has members and no token.
struct LoginResponseObject {
  std::string access_token, token_type;
  std::int64_t expires_in = 0;
  std::string scope, profileName;
  std::int32_t profileId = 0, maxDevices = 0;
  std::vector<TeamPlayer> team;
  // The hash of the picture for members who have none.
  std::string notFoundPicture;
  bool updateProfile = false;

  JSON_FIELDS(access_token, token_type, expires_in, scope, profileName, profileId, maxDevices, team,
              notFoundPicture, updateProfile)
};

// The signed-in player's profile.
struct PlayerInfoResponseObject {
  std::string username, playername, email, profileName, profileId;
  bool enabled = false;
  std::string refKey, picture, tutor, nickname, gender, countryCode, areaCode, userNumber;
  std::string organization, sector, duty;
  STORED_DATE(birthdate);
  STORED_DATE(dateCreated);
  STORED_DATE(lastUpdated);

  JSON_FIELDS(username, playername, email, profileName, profileId, enabled, refKey, picture, tutor,
              nickname, gender, countryCode, areaCode, userNumber, organization, sector, duty,
              birthdate, dateCreated, lastUpdated)
};

// The last sign-in on this device. It holds secrets: it is stored encrypted and never logged.
struct LoginData {
  std::string username, password, teamToken;
  std::string loginDate = ExtensionUtils::kZeroDateText;
  // The user has signed out, or another has signed in.
  bool invalid = false;
  LoginResponseObject loginResponseObject;
  PlayerInfoResponseObject playerInfoResponseObject;
  std::string externalLoginToken, externalLoginRefreshToken, externalLoginExpirationDate;
  std::string pictureHash;

  // In UTC.
  DateTime loginDateAsDateTime() const { return ExtensionUtils::ParseUtcDate(loginDate); }

  JSON_FIELDS(username, password, teamToken, loginDate, invalid, loginResponseObject,
              playerInfoResponseObject, externalLoginToken, externalLoginRefreshToken,
              externalLoginExpirationDate, pictureHash)
};

}  // namespace VostDigital::TavioStudio
