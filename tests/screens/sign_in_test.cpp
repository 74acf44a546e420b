/*
 * Signs learners in on the welcome screen against a development server that can refuse, stall or
 * go offline, and checks what the screen shows, what the server receives and what stays on the
 * device. SignInTest covers a single learner: refusals, the pace of an answer, offline periods, a
 * change of user and damaged records. TeamSignInTest covers a team's key, which opens a list of
 * members to choose from. Many tests relaunch the app in between, because the cached login and the
 * preferences on the device decide what the next start does. Errors that a step is expected to log
 * are taken out of the log after it.
 */
#include <set>
#include <utility>

#include "engine/graphics/texture.h"
#include "foundation/encryption_utils.h"
#include "foundation/text/numbers.h"
#include "prefs/tavio_player_prefs.h"
#include "screens/welcome_test.h"
#include "state/node_list_files.h"

namespace VostDigital::TavioStudio {
namespace {

using namespace testing;

// A refusal of the server, and what the screen shows of it.
struct Refusal {
  // Plain asks for confirmation without a code field, WithCode shows the field as well.
  enum class Popup { None, Plain, WithCode };

  // Zero stands for no connection: the server is taken offline and sends no refusal.
  int status;
  // `refusal` is the error code in the reply's body, `event` the specific event expected after the
  // general one, `key` the message when the text table is there, and `words` how the built-in
  // message begins when it is not.
  std::string refusal, event, key, words;
  Popup popup = Popup::None;
  // Whether the refused sign-in still leaves a cached login, as it does for an account that only
  // waits for its confirmation.
  bool isCached = false;
  // The message is an error of the popup's, not of the form's.
  bool inPopup = false;
};

// Under 403 the code in the body picks the message; an unknown code and an empty one both fall
// back to the general forbidden text. The wrong SMS code is the one row whose message belongs to
// the popup, and it leaves no cached login.
const Refusal kRefusals[] = {
    {0, "", "Network", "app.signin.error.network", "Sorry, something went wrong."},
    {404, "", "NotFound", "app.signin.error.not.found", "Invalid username or password."},
    {401, "", "Unauthorized", "app.signin.error.unauthorized", "Invalid username or password."},
    {403, "PLAYER_DEVICE_BLOCKED", "Forbidden", "app.signin.error.device.blocked",
     "This device is blocked."},
    {403, "MAX_DEVICES_LIMIT", "Forbidden", "app.signin.error.device.limited",
     "You have reached the maximum"},
    {403, "ANY_WAITING_CONFIRMATION", "Forbidden", "app.signin.error.any.confirmation",
     "You have not yet validated your account.", Refusal::Popup::WithCode, true},
    {403, "EMAIL_WAITING_CONFIRMATION", "Forbidden", "app.signin.error.email.confirmation",
     "You have not yet validated your e-mail", Refusal::Popup::Plain, true},
    {403, "SMS_WAITING_CONFIRMATION", "Forbidden", "app.signin.error.sms.confirmation",
     "You have not yet validated your cell", Refusal::Popup::WithCode, true},
    {403, "INVALID_SMS_CODE", "Forbidden", "app.signin.error.invalid.sms.code", "The SMS code",
     Refusal::Popup::WithCode, false, true},
    {403, "OTHER", "Forbidden", "app.signin.error.forbidden", "Your credentials have expired."},
    {403, "", "Forbidden", "app.signin.error.forbidden", "Your credentials have expired."},
    {402, "", "Unknown", "app.signin.error", "Sorry, something went wrong."},
    {500, "", "Unknown", "app.signin.error", "Sorry, something went wrong."},
};

class SignInTest : public WelcomeTest {
 protected:
  // Signs in while the server refuses as `row` says, with or without the text table, and checks
  // the events raised, the message and the popup.
  void ExpectRefused(const Refusal& row, bool hasTable) {
    // With the table the message shows as its key, without it as the built-in words, so each row
    // is checked against a different column.
    app().i18nFileAvaiable = hasTable;
    server.setOnline(row.status != 0);
    if (row.status != 0) {
      // A row without a code gets a body that does not parse, so the screen has to go by the
      // status alone.
      server.Refuse({"/login"}, row.status,
                    row.refusal.empty() ? "no JSON" : R"({"error":")" + row.refusal + "\"}");
    }
    // What earlier rows left behind must go first, or the checks of the cached login and of the
    // events would see it instead of this attempt.
    CachedLogin::Delete();
    raised.clear();
    TryKey("ana");

    // The general event comes first and the specific one second: a 404 gives Error, then NotFound.
    EXPECT_EQ(raised, (Texts{"Error", row.event}));
    const std::string shown =
        row.inPopup ? (IsShown("Refused") ? TextOf("Refused/Message") : "") : Notice();
    if (hasTable) {
      EXPECT_EQ(shown, row.key);
    } else {
      EXPECT_THAT(shown, StartsWith(row.words));
    }
    // A message that belongs to the popup must not show on the form too.
    EXPECT_EQ(Notice(), row.inPopup ? "" : shown);
    EXPECT_EQ(IsShown("Confirm"), row.popup != Refusal::Popup::None);
    EXPECT_EQ(IsShown("Code/Input"), row.popup == Refusal::Popup::WithCode);
    EXPECT_EQ(CachedLogin::Get() != nullptr, row.isCached);
    if (row.popup == Refusal::Popup::None) return;
    EXPECT_EQ(IsShown("Reason") ? TextOf("Reason") : "", row.inPopup ? "" : shown);
    // Closing the popup drops the refused code, and its error with it; what the account waits
    // for still holds.
    PressKey(Key::Escape);
    EXPECT_EQ(Notice(), row.inPopup ? "" : shown);
  }
};

TEST_F(SignInTest, TakesAKeyAndEnterWithoutAClickAndRemembersIt) {
  server.AddPlayer("Dora", R"({"playername":"Dora Paz","email":"d@x.example","profileId":7})");
  Type("  Dora ");
  PressKey(Key::Enter);
  // The request does not leave at once: nothing has reached the server 0.9 seconds after Enter.
  Advance(0.9);
  EXPECT_THAT(BodiesSentTo("/login"), IsEmpty());
  ExpectSignedIn("dora");

  // The key goes out without its outer spaces but in the case in which it was typed, as user name
  // and password alike.
  EXPECT_THAT(BodiesSentTo("/login"),
              ElementsAre(HasSubstr(R"("username":"Dora","password":"Dora","smsCode":"")")));
  EXPECT_EQ(settings().GetString("UserKey"), "dora");
  EXPECT_EQ(settings().GetString("UserName"), "Dora Paz");
  EXPECT_EQ(settings().GetString("UserEmail"), "d@x.example");
  EXPECT_EQ(settings().GetInt("UserProfileId"), 7);
  // The record of the login must not hold the key in readable form.
  EXPECT_THAT(settings().GetString(CachedLogin::LoginDataPPK), Not(HasSubstr("Dora")));

  Relaunch();
  ExpectSignedIn("dora");
  // The settings hold the key in lower case, yet the next start sends it as typed, so that
  // spelling has to come from the cached record.
  EXPECT_THAT(BodiesSentTo("/login").back(), HasSubstr(R"("password":"Dora")"));
}

// A timing of the sign-in takes the logged pace off, so the pace must be the whole wait that it
// adds: a quick answer is held until then from the request, a slow one not at all.
TEST_F(SignInTest, HoldsAQuickAnswerForThePaceThatItLogsAndASlowOneNotAtAll) {
  constexpr std::string_view kPaced = "Handling the sign-in's answer no sooner than ";
  // The pace lies between 0.5 and 1 second. Answers after 0 and 0.2 seconds are therefore held
  // until the pace is over, while one after 2 seconds is already later than any pace. With a pace
  // of 0.8 the three are handled after about 0.8, 0.8 and 2 seconds.
  for (const double answeredAfter : {0.0, 0.2, 2.0}) {
    SCOPED_TRACE(answeredAfter);
    // The stalled server lets the test decide when the answer comes, counted from the moment the
    // request is seen.
    server.Stall({"/login"});
    Enter("Key/Input", "nobody");
    Click("SignIn");
    ASSERT_TRUE(AdvanceUntil([this] { return server.stalledCount() > 0; }));
    const TimeSpan sentAt = clock().Uptime();
    Advance(answeredAfter);
    server.Release();
    // The busy sign goes when the answer is handled, not when it arrives, so its end marks the
    // time to measure.
    ASSERT_TRUE(AdvanceUntil([] { return !IsShown("SignIn/Busy"); }));
    const double handledAfter = (clock().Uptime() - sentAt).totalSeconds();

    const auto lines = TakeLog(LogLevel::Message);
    const auto paced = std::ranges::find_if(
        lines, [&](const std::string& line) { return line.starts_with(kPaced); });
    ASSERT_NE(paced, lines.end());
    // The figure is what stands between the known start of the line and the next space.
    const std::string_view figure = std::string_view(*paced).substr(kPaced.size());
    const auto pace = ParseFloat(figure.substr(0, figure.find(' ')));
    ASSERT_TRUE(pace);
    EXPECT_THAT(*pace, AllOf(Ge(0.5), Le(1)));
    // The request is seen a frame after it left, and an answer that came late is handled in the
    // frame after the one in which it came.
    EXPECT_NEAR(handledAfter, std::max<double>(*pace, answeredAfter), 3 * kFrame);
  }
  TakeErrors();
}

TEST_F(SignInTest, ShowsEachFailureWithItsOwnEventAndMessage) {
  // Each watched event adds its name to `raised`, which ExpectRefused compares in order.
  Watch(welcome().OnSignInError, "Error");
  Watch(welcome().OnSignInErrorDueNetwork, "Network");
  Watch(welcome().OnSignInErrorDueNotFound, "NotFound");
  Watch(welcome().OnSignInErrorDueUnauthorized, "Unauthorized");
  Watch(welcome().OnSignInErrorDueForbidden, "Forbidden");
  Watch(welcome().OnErrorUnknown, "Unknown");

  for (const Refusal& row : kRefusals) {
    for (const bool hasTable : {true, false}) {
      SCOPED_TRACE(fmt::format("{} {}", row.status, row.refusal));
      ExpectRefused(row, hasTable);
    }
  }
  // A sign-in still under way after the last refusal would have left the screen by now.
  Advance(10);
  EXPECT_EQ(sceneName(), "Welcome");
  TakeErrors();
}

TEST_F(SignInTest, AnErrorGoesOnceTheKeyIsAnotherAndMovesNeitherTheCardNorItsButton) {
  // Where the card's top and the button's are.
  const auto places = [] {
    return std::pair(Find("Form").worldRect().max().y, Find("SignIn").worldRect().max().y);
  };
  const auto before = places();
  TryKey("nobody");
  EXPECT_EQ(Notice(), "app.signin.error.not.found");
  // The card's top and the button stay where they were both when the message comes and when it
  // goes.
  EXPECT_EQ(places(), before);
  Click("Key/Input");
  Type("x");
  EXPECT_EQ(Notice(), "");
  EXPECT_EQ(places(), before);
  TakeErrors();
}

TEST_F(SignInTest, LetsTheLastUserInOfflineUntilThePeriodIsOver) {
  SignInAs("ana");
  const DateTime signedIn = CachedLogin::Get()->loginDateAsDateTime();

  // The limit is three days from the online sign-in: 2.9 days still let the user in, exactly 3 do
  // not.
  clock().utcNow = signedIn + TimeSpan::FromDays(2.9);
  Relaunch(false);
  ExpectSignedIn("ana");
  // The server is offline, so this token can only come from what the device kept.
  EXPECT_EQ(RuntimeServerManager::loginResponse()->access_token, Dev::DevServer::TokenOf("ana"));

  // The offline sign-in has not made the period begin again.
  clock().utcNow = signedIn + TimeSpan::FromDays(3);
  Relaunch(false);
  AwaitAnswer();
  EXPECT_EQ(Notice(), "app.signin.invalid");
  // Only {0} is replaced by the number of days; other braces in the text stay as they are and must
  // not upset the formatting.
  app().currentI18n->i18n.push_back({"app.signin.invalid", "{x} {0} dias"});
  TryKey("ana");
  EXPECT_EQ(Notice(), "{x} 3 dias");
  app().i18nFileAvaiable = false;
  TryKey("ana");
  EXPECT_THAT(Notice(), HasSubstr("for more than 3 days."));
  TakeErrors();
}

TEST_F(SignInTest, OfflineTakesOnlyTheKeyOfACompletedSignIn) {
  // Each key is tried after a fresh offline start, so that no attempt can profit from the one
  // before it.
  const auto expectRefused = [this](const std::string& key) {
    RelaunchAndWait(false);
    TryKey(key);
    EXPECT_EQ(Notice(), "app.signin.error.network") << key;
    EXPECT_FALSE(Reaches("SelectLanguage")) << key;
    EXPECT_EQ(app().currentUsername, "");
    TakeErrors();
  };
  SignInAs("ana");
  // Offline the key must match in its case too: "ANA" is refused although "ana" has signed in.
  for (const std::string key : {"bruno", "ANA", ""}) expectRefused(key);

  // Once the record is invalid, even the right key no longer opens the app offline.
  CachedLogin::Invalidate();
  expectRefused("ana");

  server.AddPlayer("eva", R"({"refusal":"EMAIL_WAITING_CONFIRMATION"})");
  Relaunch();
  TryKey("eva");
  Advance(1);
  TakeErrors();
  // The refused sign-in did leave a record, so the refusal below shows that a record alone is not
  // enough: the sign-in must have been completed.
  ASSERT_EQ(CachedLogin::Get()->username, "eva");
  expectRefused("eva");
}

TEST_F(SignInTest, AnotherUserDeletesOnlyWhatTheServerHasConfirmed) {
  Publish({{.node = 1}});
  // The server knows this preference already, so the device may drop its copy; the one set below
  // exists on the device alone.
  server.Put("players/ana/preferences.json", R"({"collection":[{"key":"old","value":"1"}]})");
  const std::string file =
      AppState::GetPlayersPersistentDataPath(kAppId, "ana") + "/playerPreferences.json";
  const auto loadData = [this] {
    app().currentLanguageCode = kLanguage;
    Await(app().InitDataLoader());
  };
  SignInAs("ana");
  loadData();
  TavioPlayerPrefs::SetString("unsent", "precious");
  ASSERT_THAT(*files().Read(file), HasSubstr("old"));

  RelaunchAndWait();
  // Every upload of preferences now fails, so Ana's unsent value cannot be confirmed when Bruno
  // signs in.
  server.Refuse({"POST /tavio/player/v2/prefs", 0, Dev::Match::kAlways});
  SignInAs("bruno");
  loadData();
  EXPECT_THAT(BodiesSentTo("POST /tavio/player/v2/prefs"), ElementsAre(HasSubstr("precious")));
  // The failed upload keeps the unsent value in Ana's file, while the confirmed one is deleted.
  EXPECT_THAT(*files().Read(file), AllOf(HasSubstr("precious"), Not(HasSubstr("old"))));
  // Bruno must not see what waits in Ana's file.
  EXPECT_FALSE(TavioPlayerPrefs::HasKey("unsent"));
  EXPECT_FALSE(CachedLogin::Get()->invalid);
  TakeErrors();

  server.ClearFaults();
  RelaunchAndWait();
  SignInAs("ana");
  loadData();
  // With uploads working again, the value that waited reaches Ana's own record on the server and
  // not that of Bruno, who signed in between.
  EXPECT_THAT(server.Get("players/ana/preferences.json"), HasSubstr("precious"));
  EXPECT_THAT(server.Get("players/bruno/preferences.json"), Not(HasSubstr("precious")));
  EXPECT_TRUE(TavioPlayerPrefs::HasKey("old"));
}

TEST_F(SignInTest, AnotherProfileDropsTheListOfBlockedNodes) {
  SignInAs("ana");
  const std::string blocked = nodesNotAllowedFilePath();
  // Only the file's existence matters here, not what is in it.
  ASSERT_TRUE(files().Write(blocked, "{}"));
  Relaunch();
  ExpectSignedIn("ana");
  EXPECT_TRUE(files().FileExists(blocked));

  // The name stays the same and just the profile changes, so it is the profile that decides
  // whether the list is kept.
  server.AddPlayer("ana", R"({"profileId":4})");
  Relaunch();
  ExpectSignedIn("ana");
  EXPECT_FALSE(files().FileExists(blocked));
}

TEST_F(SignInTest, KeepsThePictureOfAHashOrAnAddressAndDoesWithoutAProfile) {
  server.Put("files/FACE.png", Texture(4, 4).EncodeToPNG());
  server.AddPlayer("ana", R"({"picture":"FACE"})");
  SignInAs("ana");
  EXPECT_EQ(app().currentUserPicture->name, "FACE");
  // The path under which the server was asked for the hash gives a full address of the same
  // picture for the third sign-in.
  const std::string address = server.address() + server.Received("FACE").at(0).path;

  // With the earlier requests forgotten, an empty list below proves that the picture came from the
  // device.
  server.ForgetReceived();
  Relaunch();
  ExpectSignedIn("ana");
  EXPECT_THAT(server.Received("FACE"), IsEmpty());
  EXPECT_NE(app().currentUserPicture, nullptr);

  server.AddPlayer("ana", R"({"picture":")" + address + "\"}");
  Relaunch();
  ExpectSignedIn("ana");
  // A picture given by address has no hash of its own, so the MD5 sum of the address serves as its
  // name and as the cached hash.
  EXPECT_EQ(app().currentUserPicture->name, EncryptionUtils::MD5Sum(address));
  EXPECT_EQ(CachedLogin::Get()->pictureHash, EncryptionUtils::MD5Sum(address));

  // Without the profile the sign-in still succeeds: the user's name stays empty and the failure is
  // logged.
  server.Refuse({"/info"});
  Relaunch();
  ExpectSignedIn("ana");
  EXPECT_EQ(settings().GetString("UserName"), "");
  EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
}

TEST_F(SignInTest, ADamagedRecordCountsAsNone) {
  settings().SetString(CachedLogin::LoginDataPPK, "not Base64!");
  // Invalidating a record that cannot be read must leave it as it is.
  CachedLogin::Invalidate();
  EXPECT_EQ(settings().GetString(CachedLogin::LoginDataPPK), "not Base64!");
  Relaunch();
  // The start logs the damage once and goes on without a login, so a normal sign-in follows.
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  SignInAs("ana");
}

TEST_F(SignInTest, TheSixthTapOnTheLogoShowsTheEnvironment) {
  // Five taps show nothing; the panel appears with the sixth.
  for (int tap = 1; tap <= 6; ++tap) {
    Tap("Logo");
    EXPECT_EQ(IsShown("Environment"), tap == 6);
  }
  EXPECT_THAT(TextOf("Details"), HasSubstr(server.address()));
}

class TeamSignInTest : public WelcomeTest {
 protected:
  // Hidden rows are left out, so the result follows the filter.
  static Texts Members() { return RowsOf(*welcome().teamPanel->teamScrollContainer); }

  // Every text that the key field held, frame by frame, until `done`.
  [[nodiscard]] std::set<std::string> KeysDrawnUntil(const std::function<bool()>& done) {
    std::set<std::string> drawn;
    EXPECT_TRUE(AdvanceUntil([&] {
      // The field is looked up in the welcome scene alone, as another scene may be active by the
      // time `done` holds. The text is taken before `done` is asked, so the last frame counts too.
      if (sceneName() == "Welcome") drawn.insert(Find<InputField>("Key/Input").text());
      return done();
    }));
    return drawn;
  }
};

// The key is the learner's way in, so the field shows only what she typed herself: neither the key
// of the member she picks, nor the key with which the next start signs her or her team in.
TEST_F(TeamSignInTest, AKeyThatTheLearnerDidNotTypeIsNeverDrawn) {
  const auto signedIn = [] { return sceneName() == "SelectLanguage"; };
  TryKey("class-a");
  Click("Bruno Reis");
  // A set with one entry means that no frame showed anything else, not even while Bruno's key was
  // being used.
  EXPECT_EQ(KeysDrawnUntil(signedIn), (std::set<std::string>{"class-a"}));
  EXPECT_EQ(app().currentUsername, "bruno");

  Relaunch();
  EXPECT_EQ(KeysDrawnUntil(signedIn), (std::set<std::string>{""}));
  EXPECT_EQ(app().currentUsername, "bruno");

  // Without a valid login of Bruno's, the next start falls back on the team's key and shows the
  // members again.
  CachedLogin::Invalidate();
  Relaunch();
  EXPECT_EQ(KeysDrawnUntil([] { return IsShown("Team/Panel"); }), (std::set<std::string>{""}));
  Click("Ana Lima");
  EXPECT_EQ(KeysDrawnUntil(signedIn), (std::set<std::string>{""}));
  EXPECT_EQ(app().currentUsername, "ana");
}

TEST_F(TeamSignInTest, ListsAndFiltersTheMembers) {
  server.Put("files/FACE.png", Texture(4, 4).EncodeToPNG());
  server.AddPlayer("ana", R"({"picture":"FACE"})");
  // The server has no file for this picture, so Bruno's row has to finish loading without one.
  server.AddPlayer("bruno", R"({"picture":"LOST"})");
  TryKey("class-a");
  // The team's key signs nobody in by itself; there is no cached login until a member is chosen.
  EXPECT_EQ(CachedLogin::Get(), nullptr);
  // The accent is ignored in the order: by bytes, Álvaro would come after Bruno.
  EXPECT_EQ(Members(), (Texts{"Álvaro Sá", "Ana Lima", "Bruno Reis"}));

  Advance(1);
  for (const std::string& member : Members()) {
    const auto& row = Find<WelcomeTeamPlayerBehaviour>(member);
    EXPECT_FALSE(row.pictureLoadingSpinner->activeSelf());
    EXPECT_EQ(row.pictureRawImage->texture()->name == "FACE", member == "Ana Lima");
  }
  EXPECT_THAT(TakeErrors(), Not(IsEmpty()));

  // Two spaces in a row make an empty word, and that is in every name.
  for (const auto& [filter, shown] :
       std::map<std::string, Texts>{{" alvaro ", {"Álvaro Sá"}},
                                    {"reis LIMA", {"Ana Lima", "Bruno Reis"}},
                                    {"x", {}},
                                    {"x  y", {"Álvaro Sá", "Ana Lima", "Bruno Reis"}}}) {
    // Case, accents and outer spaces do not count, and a name matches if it holds one of the
    // words: "reis LIMA" finds both Bruno Reis and Ana Lima.
    Enter("Search/Input", filter);
    EXPECT_EQ(Members(), shown) << filter;
    EXPECT_EQ(IsShown("NoMatch"), shown.empty()) << filter;
  }
  Enter("Search/Input", "");
  EXPECT_THAT(Members(), SizeIs(3));
  EXPECT_FALSE(IsShown("NoMatch"));

  // Closed while nothing matched, the panel opens again on the whole team.
  Enter("Search/Input", "x");
  PressKey(Key::Escape);
  ASSERT_FALSE(IsShown("Team/Panel"));
  TryKey("class-a");
  EXPECT_THAT(Members(), SizeIs(3));
  EXPECT_FALSE(IsShown("NoMatch"));
  TakeErrors();
}

TEST_F(TeamSignInTest, OfflineOnlyTheLastMemberGetsIn) {
  TryKey("class-a");
  Click("Bruno Reis");
  ExpectSignedIn("bruno");
  EXPECT_EQ(app().currentTeamToken, "class-a");

  // After a sign-out the team's key signs in by itself.
  CachedLogin::Invalidate();
  Relaunch(false);
  AwaitAnswer();
  // The list of members opens offline, but Ana was not the last to sign in on this device, so
  // choosing her fails.
  Click("Ana Lima");
  AwaitAnswer();
  EXPECT_EQ(Notice(), "app.signin.error.network");
  EXPECT_FALSE(Reaches("SelectLanguage"));

  // Bruno gets in although the record was invalidated, whereas a learner with a key of her own is
  // refused offline after the same call.
  TryKey("class-a");
  Click("Bruno Reis");
  ExpectSignedIn("bruno");
  TakeErrors();
}

TEST_F(TeamSignInTest, TwoMembersTakeTurnsWithoutSeeingOrLosingEachOthersWork) {
  const auto preferencesOf = [](const std::string& member) {
    const auto read = files().Read(AppState::GetPlayersPersistentDataPath(kAppId, member) +
                                   "/playerPreferences.json");
    // A file that does not exist counts as empty, so the checks below need no case of their own
    // for it.
    return read ? *read : "";
  };
  // After a sign-out the team's key signs in by itself and the members are shown again.
  const auto signOutAndChoose = [this](const std::string& member) {
    // The sign-out has to be finished and the welcome screen reached before a member can be
    // clicked; the last wait is for the answer to that click.
    Await(app().CallPlayerLogout());
    ASSERT_TRUE(Reaches("Welcome"));
    Step();
    AwaitAnswer();
    Click(member);
    AwaitAnswer();
  };
  TryKey("class-a");
  Click("Ana Lima");
  ExpectSignedIn("ana");
  TavioPlayerPrefs::SetString("anas", "1");

  signOutAndChoose("Bruno Reis");
  ExpectSignedIn("bruno");
  EXPECT_FALSE(TavioPlayerPrefs::HasKey("anas"));
  // Online, Ana's value has reached the server by the time Bruno is in, and the check before this
  // one shows that he does not see it.
  EXPECT_THAT(server.Get("players/ana/preferences.json"), HasSubstr("anas"));

  // Offline, Bruno's work waits on the device, and only he can come back to it.
  server.setOnline(false);
  TavioPlayerPrefs::SetString("brunos", "1");
  signOutAndChoose("Ana Lima");
  EXPECT_EQ(Notice(), "app.signin.error.network");
  EXPECT_EQ(sceneName(), "Welcome");
  EXPECT_THAT(preferencesOf("bruno"), HasSubstr("brunos"));
  EXPECT_THAT(preferencesOf("ana"), Not(HasSubstr("brunos")));
  TryKey("class-a");
  Click("Bruno Reis");
  ExpectSignedIn("bruno");

  server.setOnline(true);
  signOutAndChoose("Ana Lima");
  ExpectSignedIn("ana");
  // Back online, Bruno's waiting value is sent under his own name although it is Ana who signs in.
  EXPECT_THAT(server.Get("players/bruno/preferences.json"), HasSubstr("brunos"));
  EXPECT_THAT(server.Get("players/ana/preferences.json"), Not(HasSubstr("brunos")));
  TakeErrors();
}

}  // namespace
}  // namespace VostDigital::TavioStudio
