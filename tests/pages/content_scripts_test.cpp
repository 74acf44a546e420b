/*
 * Opens pages whose scenes bind content to the properties of a controller or player, and checks
 * what the widgets named by the controller then show. The institutional page takes its title, text
 * and logo from one object. The content page takes its title from the template preferences, its
 * next link from the page and its sound from a file already on the device. Both tests use the
 * callback given to Open to prepare the widgets before the content reaches them.
 */
#include "app/controller_test.h"
#include "pages/content/content_controllers.h"
#include "pages/controls/tavio_media.h"
#include "prefs/tavio_template_prefs.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::ElementsAre;

using ContentScriptsTest = ControllerTest;

TEST_F(ContentScriptsTest, AnInstitutionalPageShowsWhatItsObjectReceives) {
  // The file is placed where downloads are kept, so the logo can be read from the device. It stays
  // there for the second round, in which the page has no content that refers to it.
  dataFolder().Put(AppState::GetFileServerPersistentDataPath("logo", ""), Picture(4));
  for (const bool hasLogo : {true, false}) {
    SCOPED_TRACE(hasLogo);
    pages = {};
    std::vector contents{Content(1, "Tavio School"), Content(2, "We teach the sky.")};
    if (hasLogo) contents.push_back(FileContent(3, "logo"));
    AddPage(1).pageObjects = {ObjectOf(1, contents)};
    UsePages(R"(
- name: Content
  InstitutionalTemplateContentController: {content: self, title: Name, descripition: About, logo: Logo}
  TemplateObjectBehaviour:
    id: 1
    propertyCollection:
      - {id: 1, propertySource: self@InstitutionalTemplateContentController, propertyName: TitleText,
         propertyType: System.String}
      - {id: 2, propertySource: self@InstitutionalTemplateContentController,
         propertyName: DescripitionText, propertyType: System.String}
      - {id: 3, propertySource: self@InstitutionalTemplateContentController, propertyName: LogoImg,
         propertyType: CorvaEngine.Sprite}
- {name: Logo, TavioImage: {}}
- {name: Name, TavioText: {}}
- {name: About, TavioText: {}}
)");
    // A sprite 2 texels wide is set before the page is filled. The logo replaces it with one 4
    // wide; without logo content it must survive, which is why the last check expects 4 or 2.
    Open(1,
         [] { Find<TavioImage>("Logo").setSprite(Sprite::Of(std::make_shared<Texture>(2, 2))); });
    EXPECT_EQ(Find<TavioText>("Name").text(), "Tavio School");
    EXPECT_EQ(Find<TavioText>("About").text(), "We teach the sky.");
    EXPECT_EQ(Find<TavioImage>("Logo").sprite()->texture->width(), hasLogo ? 4 : 2);
  }
}

TEST_F(ContentScriptsTest, AContentPageShowsItsTitleItsNextLinkAndMayPlayAtOnce) {
  TemplatePrefsItem prefs{.pageNode{1}};
  // The title is found by page node 1 and the key "Title"; no content of the page holds this text.
  prefs.pageNodePrefs.push_back({"Title", "The sky at night", "System.String"});
  TavioTemplatePrefs::Initialize(
      std::make_shared<TemplatePrefsData>(TemplatePrefsData{{std::move(prefs)}}), false);
  dataFolder().Put(AppState::GetFileServerPersistentDataPath("sound", ""), SilentWav());
  const struct {
    std::string next;
    bool autoPlay;
  } cases[] = {{"2", true}, {"", false}};
  for (const auto& [next, autoPlay] : cases) {
    SCOPED_TRACE(next);
    pages = {};
    AddPage(1).pageObjects = {ObjectOf(1, {Content(1, next)}),
                              ObjectOf(2, {FileContent(2, "sound")})};
    AddPage(2);
    // fmt turns each doubled brace into a single one, and the lone pair after autoPlay takes the
    // bool as true or false. Braces added to this scene must be doubled as well.
    UsePages(fmt::format(R"(
- name: Script
  ContentController: {{audioLink: Sound, linkNext: Link, buttonNext: Next, buttonAudio: Toggle,
                      audioPlayer: Sound, text: Title}}
- name: Link
  TemplateLinkBehaviour:
    id: 1
    propertyCollection:
      - {{id: 1, propertySource: self@TemplateLinkBehaviour, propertyName: link,
         propertyType: VostDigital.TavioStudio.Link}}
- name: Sound
  TavioAudioPlayer: {{autoPlay: {}}}
  TemplateObjectBehaviour:
    id: 2
    propertyCollection:
      - {{id: 2, propertySource: self@TavioAudioPlayer, propertyName: audioClip,
         propertyType: CorvaEngine.AudioClip}}
- {{name: Next, active: false}}
- {{name: Toggle, Image: {{}}, TavioToggleButton: {{}}}}
- {{name: Title, TavioText: {{}}}}
)",
                         autoPlay));
    std::vector<std::string> heard;
    // Autoplay may begin while the page opens, so the listeners are added in the callback rather
    // than after Open. They hold a reference to `heard`, which therefore has to exist first.
    Open(1, [&heard] {
      Find<TavioToggleButton>("Toggle").OnButtonTurnedOn.AddListener(
          nullptr, [&heard] { heard.push_back("turned on"); });
      Find<TavioAudioPlayer>("Sound").OnAudioPlay.AddListener(
          nullptr, [&heard] { heard.push_back("played"); });
    });
    Advance(1);
    EXPECT_EQ(Find<TavioText>("Title").text(), "The sky at night");
    // Next starts inactive in the scene, so a link of "2" has to switch it on and an empty one
    // leaves it off.
    EXPECT_EQ(Find("Next").activeSelf(), !next.empty());
    EXPECT_EQ(Find<TavioToggleButton>("Toggle").isOn(), autoPlay);
    if (autoPlay) {
      // The button turns on before the player reports that it plays.
      EXPECT_THAT(heard, ElementsAre("turned on", "played"));
    } else {
      EXPECT_THAT(heard, ElementsAre());
    }
  }
  EXPECT_THAT(TakeLog(LogLevel::Message), testing::Contains("ENTREI"));
}

}  // namespace
}  // namespace VostDigital::TavioStudio
