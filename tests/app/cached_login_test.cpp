/*
 * Follows a login record through storing, reading, invalidating and deleting, and looks at the raw
 * setting beside what CachedLogin returns.
 */
#include "app/cached_login.h"

#include "device/settings.h"
#include "engine/json/json.h"
#include "support/app/app_test.h"

namespace VostDigital::TavioStudio {
namespace {

using CachedLoginTest = AppTest;

// Compared as text with what is written back, so the order of the keys, the spacing and the form
// of the dates must be exactly those that the JSON writer produces.
constexpr const char* kRecord =
    R"({"username":"ana","password":"Ana","teamToken":"class-a","loginDate":"2021-03-04T05:06:07.089Z",)"
    R"("invalid":false,"loginResponseObject":{"access_token":"token","token_type":"bearer",)"
    R"("expires_in":3600,"scope":"player","profileName":"Learner","profileId":7,"maxDevices":2,)"
    R"("team":[{"username":"ana","name":"Ana","picture":"FACE"}],"notFoundPicture":"",)"
    R"("updateProfile":false},"playerInfoResponseObject":{"username":"ana","playername":"Ana Lima",)"
    R"("email":"ana@x.example","profileName":"Learner","profileId":"7","enabled":true,"refKey":"",)"
    R"("picture":"FACE","tutor":"","nickname":"","gender":"","countryCode":"","areaCode":"",)"
    R"("userNumber":"","organization":"","sector":"","duty":"",)"
    R"("birthdate":"0001-01-01T00:00:00.000Z","dateCreated":"0001-01-01T00:00:00.000Z",)"
    R"("lastUpdated":"0001-01-01T00:00:00.000Z"},"externalLoginToken":"outside",)"
    R"("externalLoginRefreshToken":"again","externalLoginExpirationDate":"2021-04-04",)"
    R"("pictureHash":"FACE"})";

TEST_F(CachedLoginTest, TheRecordIsSealedAfreshEachTimeAndReadsBackWhole) {
  Settings& settings = Service<Settings>();
  CachedLogin::Delete();
  // Invalidating without a record must not create one.
  CachedLogin::Invalidate();
  EXPECT_FALSE(settings.HasKey(CachedLogin::LoginDataPPK));
  EXPECT_EQ(CachedLogin::Get(), nullptr);

  const auto record = Json::Read<LoginData>(kRecord);
  CachedLogin::Store(record);
  const std::string first = settings.GetString(CachedLogin::LoginDataPPK);
  CachedLogin::Store(record);
  // The same record is stored twice, so equal text would mean that the sealing gives the same
  // result each time.
  EXPECT_NE(settings.GetString(CachedLogin::LoginDataPPK), first);
  // The word occurs in key names as well as in values, so this would also catch a record stored as
  // plain JSON.
  EXPECT_THAT(first, testing::Not(testing::HasSubstr("token")));
  EXPECT_EQ(Json::Write(*CachedLogin::Get()), kRecord);

  CachedLogin::Invalidate();
  // An invalidated record can still be read, with its flag raised; it takes Delete to make Get
  // return null.
  EXPECT_TRUE(CachedLogin::Get()->invalid);
  CachedLogin::Delete();
  EXPECT_EQ(CachedLogin::Get(), nullptr);
}

}  // namespace
}  // namespace VostDigital::TavioStudio
