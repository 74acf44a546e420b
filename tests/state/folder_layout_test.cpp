
/*
 * Pins down the paths that Layout builds, then the identifiers and change stamps kept in the
 * settings. The tables of cases compare plain strings, and only the store folder test looks at
 * files on the disk. The later tests read the raw settings beside the calls that wrote them, so
 * renaming a key fails here even if reading and writing still agree. Three aliases of one fixture
 * merely group the tests by subject.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "foundation/io_utils.h"
#include "state/change_stamps.h"
#include "support/state/state_test.h"

namespace VostDigital::TavioStudio {
namespace {

using FolderLayoutTest = StateTest;
using Layout = FolderLayout;

TEST_F(FolderLayoutTest, OrdinaryNamesGiveTheseExactPaths) {
  // Turkish upper-cases "i" to a dotted capital. The cases "maria" and "aç.i" expect a plain "I",
  // so they fail if the upper-casing follows the device's language.
  device().given.language = "tr";
  const std::string data = files().folders().data, packed = files().folders().packed;
  const std::string folder = data + "/apps/AB/ABC123";
  // A name is cleaned and upper-cased first, and its first two characters then name the folder
  // above it: "a/b" becomes A_B below A_. Short names are padded in front, so "7" gives _7/_7. The
  // file server adds an extension for the two video types, not for image/png. For templates the
  // folder is the leading two hexadecimal digits of the id: 300 is 12c and goes to 12, while 5 is
  // padded to 05. The decimal number has at least eight digits, and longer ones are not cut.
  const std::pair<std::string, std::string> cases[] = {
      {Layout::GetAppPersistentDataPath("abc123"), folder},
      {Layout::GetAppPersistentDataPath("7"), data + "/apps/_7/_7"},
      {Layout::GetAppPackedAssetsPath("abc"), packed + "/Apps/AB/ABC"},
      {Layout::GetPlayersPersistentDataPath("abc123", ""), folder + "/players/__/__"},
      {Layout::GetPlayersPersistentDataPath("abc123", "a/b"), folder + "/players/A_/A_B"},
      {Layout::GetPlayersPersistentDataPath("abc123", "é"), folder + "/players/_É/_É"},
      {Layout::GetPlayersPersistentDataPath("abc123", "aç.i"), folder + "/players/AÇ/AÇ.I"},
      {Layout::GetTuteesPersistentDataPath("abc123", "maria"), folder + "/tutees/MARIA"},
      {Layout::GetTeamsPersistentDataPath("abc123", "t0k"), folder + "/teams/T0/T0K"},
      {Layout::GetLanguageFilePath(folder, "pt_BR", "pages.json"), folder + "/pt_BR/pages.json"},
      {Layout::GetFileServerPersistentDataPath("d41d", "VIDEO/MP4"),
       data + "/fileserver/D4/D41D.mp4"},
      {Layout::GetFileServerPersistentDataPath("d41d", "image/png"), data + "/fileserver/D4/D41D"},
      {Layout::GetFileServerPackedAssetsPath("d41d", "video/webm"),
       packed + "/FileServer/D4/D41D.webm"},
      {Layout::GetShareTempPersistentDataPath("d41d", "video/mp4"), data + "/share_temp/d41d"},
      {Layout::GetTemplateAssetBundleName(5), "05/template00000005.corva3d"},
      {Layout::GetTemplateAssetBundleName(300), "12/template00000300.corva3d"},
      {Layout::GetTemplateAssetBundleName(4294967295), "ff/template4294967295.corva3d"},
      {Layout::GetTemplatePathFromScenePath("Templates/T1/Main.scene"), "Templates/T1/Main.json"}};
  for (const auto& [path, expected] : cases) EXPECT_EQ(path, expected);
}

TEST_F(FolderLayoutTest, NoNameLeadsOutOfItsFolder) {
  const std::string folder = app().appFolder();
  // The last name holds a zero byte. It needs its length of 3, because a plain C string would end
  // after "a".
  for (const std::string& name : std::vector<std::string>{
           ".", "..", "..x", "../..", "/etc/passwd", "a/../../b", "..\\..\\b", {"a\0b", 3}}) {
    // The number is how many levels a path adds to its home: 2 where a two-character folder or the
    // language folder comes between, 1 for tutees and shared files.
    const std::tuple<std::string, std::string, int> cases[] = {
        {Layout::GetAppPersistentDataPath(name), Layout::AppsPersistentDataPath(), 2},
        {Layout::GetAppPackedAssetsPath(name), Layout::AppsPackedAssetsPath(), 2},
        {Layout::GetPlayersPersistentDataPath("demo", name), folder + "/players", 2},
        {Layout::GetTuteesPersistentDataPath("demo", name), folder + "/tutees", 1},
        {Layout::GetTeamsPersistentDataPath("demo", name), folder + "/teams", 2},
        {Layout::GetLanguageFilePath(folder, name, "pages.json"), folder, 2},
        {Layout::GetFileServerPersistentDataPath(name, ""), Layout::FileServerPersistentDataPath(),
         2},
        {Layout::GetShareTempPersistentDataPath(name, ""), Layout::ShareTempPersistentDataPath(),
         1}};
    for (const auto& [path, home, depth] : cases) {
      EXPECT_TRUE(LiesBelow(path, home)) << path;
      // The path must equal its own normal form, so no "." or ".." segment is left for the file
      // system to resolve.
      EXPECT_EQ(std::filesystem::path(path).lexically_normal(), path);
      // A slash that survived from the name would add a level and change this count, even if the
      // path still lay below its home.
      EXPECT_EQ(std::ranges::count(path, '/') - std::ranges::count(home, '/'), depth) << path;
    }
  }
}

TEST_F(FolderLayoutTest, ThePrefixesFollowThePlatform) {
  const std::tuple<RuntimePlatform, std::string, std::string> cases[] = {
      {RuntimePlatform::LinuxPlayer, "file:///", "file:///"},
      {RuntimePlatform::IPhonePlayer, "file://", "file://"},
      {RuntimePlatform::Android, "file://", ""},
      {RuntimePlatform::WebGLPlayer, "", ""}};
  // The platform changes between calls within one run, so the prefixes must be worked out at each
  // call and not remembered.
  for (const auto& [platform, system, packed] : cases) {
    device().given.platform = platform;
    EXPECT_EQ(Layout::GetSystemPathPrefix(), system);
    EXPECT_EQ(Layout::GetPackedAssetsPathPrefix(), packed);
  }
}

TEST_F(FolderLayoutTest, OnlyANewStoreFolderIsHiddenFromTheGallery) {
  const std::string store = Layout::FileServerPersistentDataPath();
  // AA exists before PrepareStoreFolder sees it and must stay unmarked. BB is created by the call
  // and gets the .nomedia file, which tells Android's media scanner to skip a folder. The mark
  // goes into the two-character folder, not the one below it.
  IOUtils::CreateDirectory(store + "/AA");
  Layout::PrepareStoreFolder(store + "/AA/AA1");
  Layout::PrepareStoreFolder(store + "/BB/BB1");
  EXPECT_FALSE(IOUtils::FileExists(store + "/AA/.nomedia"));
  EXPECT_TRUE(IOUtils::FileExists(store + "/BB/.nomedia"));
}

using IdentifiersTest = StateTest;

TEST_F(IdentifiersTest, TheFirstDeviceIdentifierIsKept) {
  EXPECT_THAT(AppState::GetDeviceUniqueIdentifier(), testing::FieldsAre("device-1", false));
  Restart();
  device().given.identifier = "00000000-0000-0000-0000-000000000000";
  // The device now reports something else, yet the stored identifier comes back. The second field
  // follows the device's present answer, so it turns true although the identifier is unchanged.
  EXPECT_THAT(AppState::GetDeviceUniqueIdentifier(), testing::FieldsAre("device-1", true));
}

TEST_F(IdentifiersTest, TheInstallationStandsInForADeviceWithoutOne) {
  device().given.identifier = "n/a";
  const auto [identifier, unsupported] = AppState::GetDeviceUniqueIdentifier();
  EXPECT_TRUE(unsupported);
  EXPECT_THAT(identifier, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_THAT(AppState::GetInstallationIdentifier(), testing::FieldsAre(identifier, false));
  EXPECT_EQ(settings().GetString("cachedIdentifier"), identifier);
  EXPECT_EQ(settings().GetString("VostDigital.TavioStudio.AppController.InstallationIdentifier"),
            identifier);
}

using ChangeStampsTest = StateTest;

TEST_F(ChangeStampsTest, EachUserHasTheirOwnButTheTuteesAreShared) {
  using namespace ChangeStamps;
  activeUsername() = "ana";
  currentTeams.Set("A");
  currentActivityTutee.Set("T");
  EXPECT_EQ(settings().GetString("VostDigital.TavioStudio.AppStatsData.currentTeams.ana"), "A");
  EXPECT_EQ(settings().GetString("VostDigital.TavioStudio.AppStatsData.currentActivityTutee"), "T");

  // The name is looked up at each Get and Set, so switching the user is enough to switch the
  // stamp.
  activeUsername() = "bob";
  EXPECT_EQ(currentTeams.Get(), "");
  currentTeams.Set("B");
  // Clearing as bob removes his stamp and the shared one. Ana's stamp must survive, as the last
  // check shows.
  ClearAll();
  EXPECT_EQ(currentTeams.Get(), "");
  EXPECT_EQ(currentActivityTutee.Get(), "");
  activeUsername() = "ana";
  EXPECT_EQ(currentTeams.Get(), "A");
}

}  // namespace

}  // namespace VostDigital::TavioStudio
