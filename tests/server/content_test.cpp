/*
 * Loads the same content once from the test server and once from the packed folder, and expects
 * the same result both ways. The map content is the common source, and ExpectContentInTheSlots()
 * the common check. The check reads the response slots of the client, so all six loads have to
 * come before it.
 */
#include "foundation/model/app_data.h"
#include "foundation/model/app_stats_data.h"
#include "foundation/model/i18n.h"
#include "foundation/model/node_access.h"
#include "foundation/model/node_collection.h"
#include "foundation/model/page_data.h"
#include "foundation/model/preferences.h"
#include "server/client_test.h"

namespace VostDigital::TavioStudio {
namespace {

// The id is the largest unsigned 64-bit number, which neither a signed integer nor a double can
// hold exactly. The empty inner list has to survive as well, since the whole text is compared.
constexpr const char* kTags = R"([{"pageNode":{"id":18446744073709551615},"tags":[["a","b"],[]]}])";
constexpr const char* kAppPrefs =
    R"({"collection":[{"key":"k","value":"1.5","type":"System.Single","version":2}]})";

class ContentTest : public ClientTest {
 protected:
  const std::map<std::string, std::string> content = {
      {"appData.json", R"({"id":"demo","name":"Aves","passingGrade":0.7})"},
      {"appPreferences.json", kAppPrefs},
      {"templatePreferences.json",
       R"({"collection":[{"pageNode":{"id":18446744073709551615},)"
       R"("pageNodePrefs":[{"templateKey":"k","pageNodeValue":"old"}]}]})"},
      {"nodesTags.json", kTags},
      {"en_US/i18n.json", R"({"i18n":[{"key":"app.retry","value":"Retry"}]})"},
      {"en_US/pages.json",
       R"({"rootPageNodeId":18446744073709551615,"collection":[)"
       R"({"id":18446744073709551614,"pageNode":{"id":18446744073709551615}}]})"},
  };

  static void ExpectContentInTheSlots() {
    // The suffix matters: the grade is kept as a float, and 0.7 as a double would not equal it.
    EXPECT_EQ(Client::appResponse()->passingGrade, 0.7f);
    EXPECT_EQ(Json::Write(*Client::getAppPrefsResponse()), kAppPrefs);
    EXPECT_EQ(Client::getTemplatePrefsResponse()->collection.at(0).pageNode.id, kLargestId);
    // The file is a bare array, yet its entries land in the collection of the response.
    EXPECT_EQ(Json::Write(Client::getNodesTagsResponse()->collection), kTags);
    EXPECT_THAT(Json::Write(*Client::getI18nResponse()), testing::HasSubstr("Retry"));
    EXPECT_EQ(Client::pagesResponse()->rootPageNodeId, kLargestId);
    EXPECT_EQ(Client::pagesResponse()->collection.at(0)->id, kLargestId - 1);
  }
};

TEST_F(ContentTest, ComesFromTheServer) {
  for (const auto& [name, text] : content) server.Put(name, text);
  CALL(GetAppFromServer, kAppId);
  CALL(GetAppPrefsFromServer, kAppId);
  CALL(GetTemplatePrefsFromServer, kAppId);
  CALL(GetNodesTagsFromServer, kAppId);
  CALL(GetI18nFromServer, kLanguage);
  CALL(GetPagesFromServer, kAppId, kLanguage, kUser);
  ExpectContentInTheSlots();

  // Page and node ids differ by one. Rounded to a double, both would become 18446744073709551616
  // and could not be told apart.
  CALL(GetPageByNode, kLargestId, kLanguage);
  EXPECT_EQ(Client::pageResponse()->id, kLargestId - 1);
  EXPECT_EQ(CALL(GetPage, kLargestId - 1).error, "");
  CALL(GetNodes, kAppId, kLanguage, kUser);
  EXPECT_EQ(Client::nodesResponse()->collection.at(0).id, kLargestId);

  CALL(GetAppStats, kAppId, kLanguage, kUser, "");
  // Keeps the first stats, because the next GetAppStats fills the slot anew. Saving a preference
  // must change lastPageNodePrefs and leave lastContent alone.
  const auto before = Client::appStatsResponse();
  EXPECT_EQ(CALL(PutTemplatePrefs, kAppId, kLargestId, "k", "new").status, 200);
  EXPECT_EQ(LastRequest().body,
            R"({"pageNodeId":18446744073709551615,"templateKey":"k","pageNodeValue":"new"})");
  CALL(GetAppStats, kAppId, kLanguage, kUser, "");
  EXPECT_NE(Client::appStatsResponse()->lastPageNodePrefs, before->lastPageNodePrefs);
  EXPECT_EQ(Client::appStatsResponse()->lastContent, before->lastContent);
}

TEST_F(ContentTest, ComesFromThePackedCopy) {
  // The app is asked for as "b" but its files lie under "_B", twice in the path.
  for (const auto& [name, text] : content) packedFolder().Put("Apps/_B/_B/" + name, text);
  CALL(GetAppFromInternal, "b");
  CALL(GetAppPrefsFromInternal, "b");
  CALL(GetTemplatePrefsFromInternal, "b");
  CALL(GetNodesTagsFromInternal, "b");
  CALL(GetI18nFromInternal, "b", kLanguage);
  CALL(GetPagesFromInternal, "b", kLanguage, kUser);
  ExpectContentInTheSlots();
  EXPECT_THAT(server.Received(), testing::IsEmpty());

  // The first language has no packed files. The second would lead back to the existing en_US
  // folder, yet has to be refused too.
  for (const char* language : {"pt_BR", "../_B/en_US"}) {
    EXPECT_NE(CALL(GetPagesFromInternal, "b", language, kUser).error, "");
    // The slot was filled by the load above, so a failed load has to empty it and not leave the
    // old pages.
    EXPECT_EQ(Client::pagesResponse(), nullptr);
  }
  TakeErrors();
}

}  // namespace
}  // namespace VostDigital::TavioStudio
