/*
 * Runs the app's start against a test server, a data folder and a packed folder, and checks which
 * texts it shows and on which scene it ends. Tests set what the server or the disk holds, call
 * Start() where settings matter, and await InitApp(), which loads the app's record and its texts;
 * ProceedAfterAppLoader() then picks the next scene from what was loaded. Later tests enter the
 * road further on, for example at ProceedAfterDataLoader(). Expected errors are collected with
 * TakeErrors(), and a fallback screen is left by calling the callback of its button.
 */
#include "app/controller_test.h"
#include "state/change_stamps.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class StartUpTest : public ControllerTest {
 protected:
  StartUpTest() {
    // The version of the texts stands in the app's record and not in the tables, so a lastVersion
    // of "v1" on the loaded table has come from the record.
    ServeApp(R"("lastVersionI18N":"v1")");
    server.Put("en_US/i18n.json", Texts("en_US", "Hello"));
    server.Put("pt_BR/i18n.json", Texts("pt_BR", "Olá"));
  }

  static std::string Texts(const std::string& code, const std::string& hello) {
    return Json::Write(I18n{.code = code, .i18n{{"hello", hello}}});
  }
  // The fields are the inside of a JSON object, without its braces, and must not be empty, since
  // they follow a comma. The default language is pt_BR in each record, so a test that expects
  // English must get it from elsewhere.
  void ServeApp(const std::string& fields) {
    server.Put("appData.json", R"({"id":"demo","defaultLangCode":"pt_BR",)" + fields + "}");
  }
  static std::string Hello() { return AppState::GetI18n("hello", "no table"); }
  static const FallbackMessage& fallback() { return Service<FallbackMessage>(); }

  // The order matters: the road is chosen from the record that InitApp() loads, and Settle() lets
  // the scene change finish before scene() is read.
  void LoadAndProceed() {
    Await(app().InitApp());
    app().ProceedAfterAppLoader();
    Settle();
  }
  void PressFallbackButton() {
    ASSERT_EQ(scene(), "Fallback");
    // Calling through a copy keeps the callback alive while it runs, even if the step it starts
    // puts another message in the service.
    FallbackMessage(fallback()).actionCallback();
    Advance(1);
  }
};

TEST_F(StartUpTest, TheAppAndItsTextsAreKeptForAStartWithoutAServer) {
  Await(app().InitApp());
  EXPECT_EQ(app().templateIndex.at(1), "Template");

  server.setOnline(false);
  Start();
  Await(app().InitApp());
  ASSERT_TRUE(app().appData);
  EXPECT_EQ(Hello(), "Hello");
  EXPECT_EQ(app().currentI18n->lastVersion, "v1");

  // Live mode does not fall back on the record and table that the start before it could still use.
  Start({.contentDownloadMode = Mode::Live});
  Await(app().InitApp());
  EXPECT_FALSE(app().appData);
  EXPECT_EQ(Hello(), "no table");
  TakeErrors();
}

TEST_F(StartUpTest, ABadDiskDoesNotStopTheStart) {
  const std::string texts = app().appFolder() + "/en_US/i18n.json";
  // The kept table breaks off in the middle of its JSON. This costs one error, and the server's
  // table then overwrites the damaged file.
  dataFolder().Put(texts, "{\"i18n\":[");
  Await(app().InitApp());
  EXPECT_EQ(Hello(), "Hello");
  EXPECT_THAT(dataFolder().Get(texts), HasSubstr("Hello"));
  EXPECT_EQ(TakeErrors().size(), 1);

  Start();
  files().FailFrom(1);
  LoadAndProceed();
  EXPECT_EQ(scene(), "Welcome");
  EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
}

TEST_F(StartUpTest, ThePackedModeAsksNoServer) {
  packedFolder().Put("Apps/DE/DEMO/appData.json", R"({"name":"Packed"})");
  packedFolder().Put("Apps/DE/DEMO/en_US/i18n.json", Texts("en_US", "Boxed"));
  // AllVisited is asked for together with the packed mode, but the update mode is Default once
  // InitApp() has run.
  Start({.contentDownloadMode = Mode::PreCachedOffline,
         .contentUpdateMode = AppState::ContentUpdateMode::AllVisited});
  Await(app().InitApp());
  EXPECT_EQ(app().appData->name, "Packed");
  EXPECT_EQ(Hello(), "Boxed");
  EXPECT_THAT(server.Received(), IsEmpty());
  EXPECT_EQ(app().contentUpdateMode, AppState::ContentUpdateMode::Default);
}

// So that its fallback screen speaks the learner's language. The server's table replaces it.
TEST_F(StartUpTest, AFirstStartWithoutTheServerTakesTheTextsPackedWithTheInstallation) {
  packedFolder().Put("Apps/DE/DEMO/pt_BR/i18n.json", Texts("pt_BR", "Empacotado"));
  server.setOnline(false);
  for (const Mode mode : {Mode::Live, Mode::Default}) {
    Start({.contentDownloadMode = mode, .languageCode = "pt_BR"});
    Await(app().InitApp());
    EXPECT_EQ(Hello(), "Empacotado");
    // The packed table is used without a copy of it in the data folder.
    EXPECT_THAT(dataFolder().AllFiles(), Each(Not(HasSubstr("i18n.json"))));
  }
  server.setOnline(true);
  Start({.languageCode = "pt_BR"});
  Await(app().InitApp());
  EXPECT_EQ(Hello(), "Olá");
  TakeErrors();
}

TEST_F(StartUpTest, TheTextsFollowTheStoredLanguageThenTheDeviceThenTheApp) {
  // No table is served for fr, so the app's default, pt_BR, gives "Olá". The bare codes en and pt
  // lead to en_US and pt_BR.
  const std::pair<std::string, std::string> cases[] = {
      {"fr", "Olá"}, {"en", "Hello"}, {"pt", "Olá"}};
  for (const auto& [deviceLanguage, hello] : cases) {
    device().given.language = deviceLanguage;
    Await(app().InitApp());
    EXPECT_EQ(Hello(), hello) << deviceLanguage;
  }
  Start({.languageCode = "en_US"}, "es_ES");
  // This start names no language of its own. The en_US of the start before it wins over the es_ES
  // given as default here; the device's pt would have given "Olá".
  Start({}, "es_ES");
  Await(app().InitApp());
  EXPECT_EQ(Hello(), "Hello");
  EXPECT_EQ(app().currentCulture.name(), "en-US");
}

TEST_F(StartUpTest, AnotherLanguageHasItsPagesFetchedAndShowsNoRawKeys) {
  Await(app().InitApp());
  // Returns the content stamp as entering the language left it, then plants "stamp" for the next
  // call to find. A returned "stamp" means that the pages still count as current, an empty one
  // that they are to be fetched again. The first call only plants.
  const auto enter = [this] {
    app().ProceedAfterSelectLanguage();
    Settle();
    const std::string stamp = ChangeStamps::currentContent.GetFor(kUser);
    ChangeStamps::currentContent.SetFor(kUser, "stamp");
    return stamp;
  };
  enter();
  EXPECT_EQ(enter(), "stamp");
  EXPECT_EQ(Hello(), "Hello");
  // No data load has named the active user yet.
  app().SetCurrentLanguage("pt_BR");
  EXPECT_EQ(enter(), "");
  // The English table is not used on for another language, and the default text of the caller is
  // shown in place of the key.
  EXPECT_EQ(Hello(), "no table");
}

TEST_F(StartUpTest, TheRoadForksBySettingsAndVersions) {
  // The app is version 1.0.0. A minimum of "1.0" lets it pass, while "1.0.1" stops it with one
  // error. Two languages without a default lead to the choice of one; a default, or a list of just
  // one language, skips that choice.
  const struct {
    bool skipWelcome;
    std::string defaultLanguage, appFields, scene;
    std::size_t errors = 0;
  } cases[] = {
      {false, "", R"("minVersion":"1.0","recVersion":"1.0.0")", "Welcome"},
      {true, "", R"("minVersion":"1.0.1")", "Fallback", 1},
      {true, "", R"("langs":[{"code":"en_US"},{"code":"pt_BR"}])", "SelectLanguage"},
      {true, "en_US", R"("langs":[])", "DataLoader"},
      {true, "", R"("langs":[{"code":"pt_BR"}])", "DataLoader"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.appFields);
    ServeApp(test.appFields);
    Start({.skipWelcome = test.skipWelcome}, test.defaultLanguage);
    LoadAndProceed();
    EXPECT_EQ(scene(), test.scene);
    EXPECT_EQ(TakeErrors().size(), test.errors);
    // The screen for a version below the minimum has no callback, so there is no way on from it.
    EXPECT_FALSE(fallback().actionCallback);
    EXPECT_THAT(dialogs().open, IsEmpty());
  }
  EXPECT_EQ(app().currentUsername, "");
  // In the last case the only language listed became the current one without being chosen.
  EXPECT_EQ(app().currentLanguageCode, "pt_BR");
}

TEST_F(StartUpTest, ARecommendedUpdateCanBePutOffEitherWay) {
  ServeApp(R"("recVersion":"1.10","updateUrl":"https://store.example/app")");
  for (const bool now : {false, true}) {
    Start();
    // The label is attached after Start() because it hangs on the scene object of the app that is
    // current then.
    auto& label = app().sceneObject().AddComponent<VersionOverlay>();
    label.appVersionText = &app().sceneObject().AddComponent<Text>();
    app().buildVersionOverlayBehaviour = &label;
    LoadAndProceed();
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Current app version (1.0.0) is lesser than recommended (1.10)."));
    EXPECT_EQ(ToColor32(label.appVersionText->color()), (Color32{233, 118, 0}));
    // "Later" goes straight to the welcome scene. "Now" opens the address once and shows a
    // fallback, whose button leads to the same scene.
    dialogs().Press(now ? "app.update.now" : "app.update.later");
    Settle();
    if (now) PressFallbackButton();
    EXPECT_EQ(scene(), "Welcome");
    EXPECT_EQ(shell().opened.size(), now ? 1 : 0);
  }
}

TEST_F(StartUpTest, TheVersionLabelNamesItsServer) {
  auto& label = app().sceneObject().AddComponent<VersionOverlay>();
  label.appVersionText = &app().sceneObject().AddComponent<Text>();
  app().buildVersionOverlayBehaviour = &label;
  using enum AppState::Environment;
  // Only the production name differs in more than "-debug" between the builds: a release shows the
  // bare version, a debug build adds "-prod" too.
  const struct {
    AppState::Environment buildType;
    const char *release, *debug;
  } cases[] = {{Development, "v1.0.0-dev", "v1.0.0-dev-debug"},
               {Homolog, "v1.0.0-homolog", "v1.0.0-homolog-debug"},
               {Production, "v1.0.0", "v1.0.0-prod-debug"}};
  for (const auto& [buildType, release, debug] : cases) {
    app().buildType = buildType;
    app().UpdateAppVersionOverlay();
    EXPECT_EQ(label.appVersionText->text(), kDebugBuild ? debug : release);
  }
}

TEST_F(StartUpTest, EachFallbackLeadsBackOntoTheRoad) {
  server.setOnline(false);
  LoadAndProceed();
  PressFallbackButton();
  // One error is from the first load and one from the button, which ran the load again while the
  // server was still away.
  EXPECT_THAT(TakeErrors(), Contains("AppData is null. Aborting.").Times(2));
  server.setOnline(true);
  PressFallbackButton();
  EXPECT_EQ(scene(), "Welcome");

  app().ProceedAfterDataLoader();
  EXPECT_FALSE(app().LoadScene("Welcome"));
  Settle();
  PressFallbackButton();
  // This fallback leads to the data loader and not to the welcome scene, with initialized false.
  EXPECT_EQ(scene(), "DataLoader");
  EXPECT_FALSE(app().initialized);
}

TEST_F(StartUpTest, ALiveStartWithoutTheServerSaysThatItNeedsOneInTheAppsWords) {
  // Only the table of texts arrives, and it lacks these keys, so that a text shows its key.
  server.Cut({"/player/app/", 0, Dev::Match::kAlways}, Dev::When::BeforeActing);
  Start({.contentDownloadMode = Mode::Live});
  LoadAndProceed();
  ASSERT_EQ(scene(), "Fallback");
  EXPECT_EQ(fallback().message, "app.live.needs.connection");
  EXPECT_EQ(fallback().actionName, "app.retry");
  TakeErrors();
}

TEST_F(StartUpTest, AFirstNodeOpensAboveTheRoot) {
  AddPage(1);
  AddPage(2, 1);
  UsePages();
  // Node 2 is opened first although it lies below node 1. Going back then finishes node 1, so the
  // root was already beneath it in the history.
  app().cachedFirstNodeId = 2;
  app().ProceedAfterDataLoader();
  Settle();
  app().GoBackInHistory();
  Settle();
  EXPECT_THAT(finished, ElementsAre(2, 1));
}

TEST_F(StartUpTest, ATeamIsMirroredOnceInALocalDay) {
  AddPage(1);
  UsePages();
  app().currentTeamToken = "class-a";
  // It is 09:00 there, and the date in UTC changes three hours before the local one.
  clock().zone = "America/Sao_Paulo";
  // The hours add up: 09:00 runs, 23:00 on the same local day does not, though it is 02:00 of the
  // next day in UTC, and 01:00 on the next local day runs again. No team file exists, so each run
  // shows itself by one warning.
  for (const auto& [hoursLater, runs] : {std::pair{0, 1}, {14, 0}, {2, 1}}) {
    clock().utcNow = clock().utcNow + TimeSpan::FromSeconds(hoursLater * 3600);
    app().ProceedAfterDataLoader();
    Settle();
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                Contains("Could not deserialize team data from disk.").Times(runs));
  }
}

TEST_F(StartUpTest, TheKeyStaysOutOfTheLog) {
  app().currentUsername = "secret-key";
  // The username serves as the key here, so entering the data load must not write it to the
  // messages.
  app().ProceedAfterWelcome();
  EXPECT_THAT(TakeLog(LogLevel::Message), Not(Contains(HasSubstr("secret-key"))));
}

}  // namespace
}  // namespace VostDigital::TavioStudio
