/*
 * Checks the preferences of the whole app and those of template nodes against a test server. The
 * fixture puts both collections on the server, and a test calls Refetch to empty the stores and
 * fill them from there. Values are then read by kind, overridden by the link's parameters or
 * updated through the server, while the download mode decides the source and whether files are
 * written.
 */
#include "prefs/tavio_app_prefs.h"
#include "prefs/tavio_template_prefs.h"
#include "support/server/server_test.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Template = TavioTemplatePrefs;

constexpr const char* kAppPrefs =
    R"({"collection":[{"key":"Size","value":"42","type":"System.Int32","version":3},)"
    R"({"key":"empty","value":"","type":"System.Boolean","version":0}]})";

constexpr const char* kTemplatePrefs =
    R"({"collection":[{"pageNode":{"id":12},"pageNodePrefs":[)"
    R"({"templateKey":"Title","pageNodeValue":"Stored","templateType":"System.String"},)"
    R"({"templateKey":"count","pageNodeValue":"1","templateType":"System.Int32"}]}]})";

class AppPrefsTest : public ServerTest {
 protected:
  AppPrefsTest() {
    server.Put("appPreferences.json", kAppPrefs);
    server.Put("templatePreferences.json", kTemplatePrefs);
  }

  // No fetch is called by name: emptying the stores with true starts one, and Advance lets the
  // answers arrive. A mode that should apply has to be set before this.
  void Refetch() {
    TavioAppPrefs::DeleteAll(true);
    Template::DeleteAll(true);
    Advance(1);
  }
};

TEST_F(AppPrefsTest, FetchedValuesAreKeptAndReadByKind) {
  Refetch();
  EXPECT_EQ(dataFolder().Get("apps/DE/DEMO/appPreferences.json"), kAppPrefs);
  EXPECT_EQ(dataFolder().Get("apps/DE/DEMO/templatePreferences.json"), kTemplatePrefs);
  Restart();
  EXPECT_TRUE(TavioAppPrefs::Deserialize() && Template::Deserialize());

  EXPECT_EQ(TavioAppPrefs::GetInt("Size", 0), 42);
  // A stored Int32 is not converted: asking for 42 as a float throws.
  EXPECT_THROW(TavioAppPrefs::GetFloat("Size", 0), TypeMismatch);
  // An empty value counts as unset, so the default comes back, and the stored Boolean type raises
  // no mismatch.
  EXPECT_EQ(TavioAppPrefs::GetString("empty", "default"), "default");
  // Keys are sorted without regard to case; by character code "Size" would come before "empty".
  EXPECT_THAT(TavioAppPrefs::GetKeys(), ElementsAre("empty", "Size"));
  EXPECT_THAT(Template::GetKeys(12), ElementsAre("count", "Title"));
  EXPECT_THAT(Template::GetValues(13), IsEmpty());

  // Lookups do regard case: "size" does not find "Size", so the default is returned and an error
  // is logged.
  EXPECT_EQ(TavioAppPrefs::GetInt("size", 7), 7);
  EXPECT_EQ(Template::GetInt(13, "count", 7), 7);
  EXPECT_THAT(TakeErrors(),
              ElementsAre(R"(There is no key "size" in TavioAppPrefs.)",
                          R"(There is no key "count" in node id 13 in TavioTemplatePrefs.)"));
}

TEST_F(AppPrefsTest, TheModeChoosesTheSourceAndWhetherFilesAreKept) {
  app().contentDownloadMode = AppState::ContentDownloadMode::Live;
  Refetch();
  Await(Template::UpdateIntInServer(12, "count", 5));
  EXPECT_EQ(Template::GetInt(12, "count", 0), 5);
  EXPECT_TRUE(TavioAppPrefs::HasKey("Size"));
  // The list is empty although values were fetched and updated, so Live neither reads nor writes
  // files.
  EXPECT_THAT(files().operations, IsEmpty());

  app().contentDownloadMode = AppState::ContentDownloadMode::PreCachedOffline;
  packedFolder().Put("Apps/DE/DEMO/appPreferences.json", R"({"collection":[{"key":"packed"}]})");
  TavioAppPrefs::DeleteAll(true);
  Advance(1);
  EXPECT_THAT(TavioAppPrefs::GetKeys(), ElementsAre("packed"));
}

TEST_F(AppPrefsTest, TheLinkOverridesParametersOfTheCurrentNode) {
  Refetch();
  app().currentNodeId = 12;
  // In the second case the part from # on is dropped, and %20 and + both become spaces. The first
  // Title wins, and its value ends at a second = or at an & that was written as %26. An empty
  // value gives the default, while a name in another case or without = leaves the stored value.
  const std::pair<const char*, const char*> cases[] = {
      {"", "Stored"},
      {"?Title=Intro%20page+1&count=3#top", "Intro page 1"},
      {"?count=3#&Title=a", "Stored"},
      {"?Title=a=b&Title=c", "a"},
      {"?Title=a%26b", "a"},
      {"?Title=", "default"},
      {"?title=a", "Stored"},
      {"?Title", "Stored"},
      {"#Title=a", "Stored"},
  };
  for (const auto& [link, title] : cases) {
    app().currentLinkParams = link;
    EXPECT_EQ(Template::GetString("Title", "default"), title) << link;
  }

  app().currentLinkParams = "?count=3";
  EXPECT_EQ(Template::GetValues(12).at("count").As<int>(), 3);
  app().currentNodeId = 13;
  // The link belongs to the current node. With 13 current, node 12 shows its stored 1 again and
  // not the link's 3.
  EXPECT_EQ(Template::GetInt(12, "count", 0), 1);
}

TEST_F(AppPrefsTest, AnUpdateCountsOnceTheServerHasIt) {
  Refetch();
  std::vector<bool> results;
  const auto note = [&results](bool stored) { results.push_back(stored); };

  // The refusal holds for one request, since the next update goes through with nothing reset.
  server.Refuse({"PUT"}, 500, "broken");
  Await(Template::UpdateStringInServer(12, "Title", "Refused", note));
  EXPECT_THAT(TakeErrors(), testing::Contains("broken"));
  EXPECT_EQ(Template::GetString(12, "Title", ""), "Stored");

  Await(Template::UpdateStringInServer(12, "Title", "New", note));
  EXPECT_THAT(dataFolder().Get(Template::templatePrefsDataFilePath()), testing::HasSubstr("New"));

  // A key that the copy lacks brings the whole collection again.
  Template::Initialize(std::make_shared<TemplatePrefsData>(), false);
  Await(Template::UpdateIntInServer(12, "count", 9, note));
  // Await covers the update alone, so the fetch that follows it needs time of its own.
  Advance(1);
  EXPECT_EQ(Template::GetInt(12, "count", 0), 9);
  EXPECT_THAT(results, ElementsAre(false, true, true));
}

}  // namespace
}  // namespace VostDigital::TavioStudio
