// The whole player, from the splash on, against a server that means harm: names that try to leave
// their folder, rings of nodes, JSON too deep for any stack, markup in texts, redirects away from
// the server and a certificate that nobody signed.

#include <filesystem>

#include <nlohmann/json.hpp>

#include "device/loopback_server.h"
#include "engine/graphics/internal/rich_text.h"
#include "engine/graphics/text.h"
#include "screens/sample_player_test.h"

namespace VostDigital::TavioStudio {
namespace {

using namespace testing;
using namespace std::string_literals;
using Document = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Every name below holds it, so that whatever they make can be found wherever it is.
const std::string kMark = "hostile-" + std::to_string(getpid());

// Paths may be upper-cased on their way.
bool Marked(std::string path) {
  std::ranges::transform(path, path.begin(), [](unsigned char c) { return std::tolower(c); });
  return path.find(kMark) != std::string::npos;
}

class HostileServerTest : public SamplePlayerTest {
 protected:
  HostileServerTest() {
    pages = Document::parse(ReadFile(TAVIO_SAMPLE "/content/en_US/pages.json"));
  }

  // What bears the mark outside the data folder: "/" and the folder that holds the data folder
  // are where names that climb out would end.
  std::vector<fs::path> Strays() const {
    std::vector<fs::path> found;
    const fs::path data = dataFolder().path();
    for (const auto& [top, depth] :
         {std::pair{data.parent_path(), 2}, std::pair{fs::path("/"), 0}}) {
      std::error_code error;
      for (auto at = fs::recursive_directory_iterator(
               top, fs::directory_options::skip_permission_denied, error);
           !error && at != fs::recursive_directory_iterator(); at.increment(error)) {
        if (at.depth() >= depth || at->path() == data) at.disable_recursion_pending();
        if (Marked(at->path().filename().string())) {
          found.push_back(at->path());
        }
      }
    }
    return found;
  }

  Document& Page(std::uint64_t node) {
    for (Document& page : pages["collection"]) {
      if (page["pageNode"]["id"] == node) return page;
    }
    throw std::invalid_argument("no such node");
  }
  Document& Root() { return Page(pages["rootPageNodeId"]); }
  void Publish(const std::string& language) { server.Put(language + "/pages.json", pages.dump()); }

  Document pages;
};

TEST_F(HostileServerTest, NamesThatLeaveTheirFolderStayInsideIt) {
  const std::string up = "../../../../../../../../";
  const std::string language = up + kMark + "-language";
  const std::vector<std::string> hashes{
      up + kMark + "-hash",
      "/tmp/" + kMark + "-absolute",
      "..\\..\\..\\..\\" + kMark + "-backslash",
      "a\0/../../../../"s + kMark + "-nul",
  };

  Document app = Document::parse(server.Get("appData.json"));
  app["langs"] = Document::array({{{"code", language}, {"name", "Hostile"}}});
  app["defaultLangCode"] = language;
  server.Put("appData.json", app.dump());
  server.Put(language + "/i18n.json", server.Get("en_US/i18n.json"));

  // The home page's picture, once under each name.
  Document& contents = Root()["pageObjects"];
  const Document picture = *std::ranges::find_if(contents, [](const Document& object) {
    const Document first = object.value("pageContents", Document::array({{}})).at(0);
    return first.value("contentType", "") == "image/png";
  });
  // The sample keeps its files under the hash and the file's extension.
  const std::string bytes =
      server.Get("files/" + picture["pageContents"][0]["value"].get<std::string>() + ".png");
  ASSERT_FALSE(bytes.empty());
  for (const std::string& hash : hashes) {
    Document copy = picture;
    copy["pageContents"][0]["value"] = hash;
    contents.push_back(copy);
    server.Put("files/" + hash, bytes);
  }
  Publish(language);
  const std::string user = up + kMark + "-user";
  server.AddPlayer(user);

  SignInAs(user);
  ASSERT_TRUE(Reaches("templates/home", 120)) << sceneName();
  EXPECT_THAT(Strays(), IsEmpty());
  // Each name became one segment of the player's own tree.
  std::size_t stored = 0, ofTheUser = 0, ofTheLanguage = 0;
  for (const std::string& file : dataFolder().AllFiles()) {
    EXPECT_FALSE(fs::path(file).lexically_normal().string().starts_with("..")) << file;
    if (!Marked(file)) continue;
    stored += file.starts_with("fileserver/");
    ofTheUser += file.starts_with("apps/DE/DEMO/players/");
    ofTheLanguage += file.ends_with("-language/pages.json");
  }
  EXPECT_EQ(stored, hashes.size());
  EXPECT_GT(ofTheUser, 0u);
  EXPECT_EQ(ofTheLanguage, 1u);
  TakeErrors();
}

TEST_F(HostileServerTest, RingsDepthAndMarkupAreShownForWhatTheyAre) {
  // Each node of a ring of parents, a node that is its own parent, and activities that list each
  // other and themselves.
  Document& root = Root();
  const std::uint64_t home = root["pageNode"]["id"];
  std::vector<std::uint64_t> ring;
  for (Document& page : pages["collection"]) {
    if (page["pageNode"]["parentId"] == home && ring.size() < 3)
      ring.push_back(page["pageNode"]["id"]);
  }
  ASSERT_EQ(ring.size(), 3u);
  Page(ring[0])["pageNode"]["parentId"] = ring[1];
  Page(ring[1])["pageNode"]["parentId"] = ring[0];
  Page(ring[2])["pageNode"]["parentId"] = ring[2];
  root["pageNode"]["activityNodes"] = fmt::format("{0}:1,{1}:1,{0}:2", home, ring[0]);
  Page(ring[0])["pageNode"]["activityNodes"] = fmt::format("{}:1,{}:1", ring[0], home);

  const std::string markup =
      "<b>Look</b> <i>out</i> <color=#FF0000>now</color> <a href=\"https://x.example\">here</a> "
      "<size=80>big</size></b><script>alert(1)</script>&amp;";
  root["pageNode"]["name"] = markup;
  root["pageObjects"][0]["pageContents"][0]["value"] = markup;
  Publish("en_US");

  // The development server would have to read it to store it, so it is answered as it stands.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  for (const char* request : {"/apptagnodes/", "/notification/", "/getmessages/"}) {
    server.Answer({request, 0, Dev::Match::kAlways}, {200, deep});
  }

  SignInAs("ana");
  ASSERT_TRUE(Reaches("SelectLanguage"));
  Step();
  Tap("en_US");
  EXPECT_TRUE(Reaches("templates/home", 120)) << sceneName();
  Advance(5);
  EXPECT_EQ(sceneName(), "templates/home");

  const auto shown = Service<SceneManager>().FindComponents<Text>();
  const auto title = std::ranges::find(shown, markup, &Text::text);
  ASSERT_NE(title, shown.end());
  const std::vector<TextRun> runs = ParseRichText((*title)->text());
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0], (TextRun{"Look", true}));
  EXPECT_EQ(runs[1], (TextRun{" <i>out</i> "}));
  EXPECT_EQ(runs[2], (TextRun{"now", false, Color::Red()}));
  EXPECT_EQ(runs[3].text,
            " <a href=\"https://x.example\">here</a> <size=80>big</size></b>"
            "<script>alert(1)</script>&amp;");
  TakeErrors();
}

TEST_F(HostileServerTest, RedirectsTakeNoTokenAwayAndReachNoFile) {
  Dev::DevServer elsewhere;
  elsewhere.LoadFolder(TAVIO_SAMPLE "/content");
  const std::string pages = "/tavio/player/v2/pages/demo/en_US";
  server.Answer({pages}, {302, "", "text/plain", {{"Location", elsewhere.address() + pages}}});
  const std::string secret = dataFolder().path() + "/" + kMark;
  std::ofstream(secret) << R"({"collection":[{"id":1,"name":"stolen"}]})";
  server.Answer({"/apptagnodes/", 0, Dev::Match::kAlways},
                {302, "", "text/plain", {{"Location", "file://" + secret}}});

  SignInAs("ana");
  ASSERT_TRUE(Reaches("SelectLanguage"));
  Step();
  Tap("en_US");
  ASSERT_TRUE(Reaches("templates/home", 120)) << sceneName();

  ASSERT_THAT(elsewhere.Received(pages), SizeIs(1));
  EXPECT_EQ(elsewhere.Received(pages)[0].Header("Authorization"), "");
  EXPECT_EQ(server.Received(pages).at(0).Header("Authorization"), Dev::DevServer::TokenOf("ana"));
  for (const std::string& file : dataFolder().AllFiles()) {
    if (file.ends_with("nodesTags.json"))
      EXPECT_THAT(dataFolder().Get(file), Not(HasSubstr("stolen")));
  }
  // The refusal counts as no connection.
  EXPECT_THAT(TakeErrors(), Contains("GetNodesTags response: 0"));
}

TEST_F(HostileServerTest, AnUntrustedCertificateIsNoServer) {
  LoopbackServer impostor(SelfSignedServer());
  std::atomic<int> answered = 0;
  impostor->Get(".*", [&answered](const httplib::Request&, httplib::Response&) { ++answered; });
  impostor.Start();

  Restart();
  RuntimeServerManager::SetCachedLoginResponse(nullptr);
  RuntimeServerManager::setCustomServerHost(impostor.Url("", "https"));
  Open("Splash");
  ASSERT_TRUE(Reaches("Fallback", 30)) << sceneName();
  Advance(1.2);
  EXPECT_THAT(TextOf("Card/Message"), StartsWith("One or more page contents are missing."));
  EXPECT_EQ(answered, 0);
  TakeErrors();
}

}  // namespace
}  // namespace VostDigital::TavioStudio
