/*
 * Covers the ways to an account other than signing in with a known key: registering, recovering a
 * forgotten key, and the tables and checks behind those forms. SignUpTest fills the form field by
 * field and follows a registration through the SMS code to the sign-in, and RecoveryTest does the
 * same for a request by e-mail or phone. The remaining tests compare the table of dial codes with
 * a fixed list and run the CPF field in a small scene of its own. Requests are compared as text,
 * so the order of the fields in a body counts.
 */
#include "foundation/text/strings.h"
#include "screens/cpf_validator_util.h"
#include "screens/welcome/dial_country.h"
#include "screens/welcome/login_type_controller.h"
#include "screens/welcome/recover_key_manager.h"
#include "screens/welcome_test.h"

namespace VostDigital::TavioStudio {
namespace {

using namespace testing;

class SignUpTest : public WelcomeTest {
 protected:
  static SignUpForm& form() { return *welcome().signUpForm; }

  void FillForm() {
    Click("OpenSignUp");
    Step();
    // The texts follow the order in which Tab visits the fields: name, nickname, e-mail, the three
    // parts of the phone number, then day, month and year.
    for (const char* text :
         {" Eva Luz ", "Eva", "eva@x.example", "+55", "(11)", "9876-5432", "05", "07", "2001"}) {
      // Checked before each text, so the button must stay off until the last field, the year, has
      // been filled.
      EXPECT_FALSE(form().confirmSignUpButton->interactable());
      Type(text);
      PressKey(Key::Tab);
    }
  }

  void Send() {
    Click(form().confirmSignUpButton->sceneObject());
    // Gives the server's answer time to arrive and be shown.
    Advance(0.5);
  }

  // Looks inside the sign-up card, so a message elsewhere on the screen does not count.
  static std::string Complaint() { return Notice("SignUp/Panel/Scroll/Content/Card"); }
};

TEST_F(SignUpTest, LeadsThroughTheSmsCodeToTheSignIn) {
  FillForm();
  Send();
  // The name loses its outer spaces, the e-mail doubles as `ref`, and the phone is joined from its
  // digits: +55, (11) and 9876-5432 become 551198765432.
  EXPECT_THAT(BodiesSentTo("/register"),
              ElementsAre(R"({"username":"","password":"","ref":"eva@x.example",)"
                          R"("playername":"Eva Luz","nickname":"Eva","email":"eva@x.example",)"
                          R"("gender":"","birthdate":"05/07/2001","phone":"551198765432",)"
                          R"("organization":"","sector":"","duty":""})"));
  // The registration has put the new key into the sign-in field. It is kept here because the
  // sign-in at the end is checked against it.
  const std::string key = welcome().usernameInputField->text();
  EXPECT_EQ(dialogs().open.at(0).message, "app.signup.sms.sent");
  dialogs().Press("ok");
  Step();
  // Confirming the message closes the panel and clears the form.
  EXPECT_FALSE(form().signUpPanel->activeSelf());
  EXPECT_EQ(form().nameInputField->text(), "");

  // The sign-in with the new key runs by itself and stops at the request for the SMS code, so the
  // text typed next goes into that field.
  AwaitAnswer();
  Type("999");
  PressKey(Key::Enter);
  AwaitAnswer();
  // A wrong code leaves the popup open with the reason, and the right one can be entered at once.
  EXPECT_EQ(TextOf("Reason"), "app.signin.error.invalid.sms.code");
  Type("123456");
  Click(welcome().confirmationPopup->confirmSigninButton->sceneObject());
  ExpectSignedIn(key);
  TakeErrors();
}

TEST_F(SignUpTest, RefusesABadDateBeforeAskingTheServer) {
  FillForm();
  // Today is the 4th of March 2025.
  const struct {
    // The day needs two digits, and 2001 has no 29th of February. The age limit is ten years:
    // someone born on 5 March 2015 is a day too young, someone born on 4 March turns ten today and
    // may register.
    std::string day, month, year, complaint;
  } cases[] = {{"5", "07", "2001", "app.signup.error.invalid.date"},
               {"29", "02", "2001", "app.signup.error.invalid.date"},
               {"05", "03", "2015", "app.signup.error.age.restriction"},
               {"04", "03", "2015", ""}};
  for (const auto& date : cases) {
    Enter("Day/Input", date.day);
    Enter("Month/Input", date.month);
    Enter("Year/Input", date.year);
    Send();
    const bool isRefused = !date.complaint.empty();
    EXPECT_EQ(Complaint(), date.complaint);
    // The colour has to return to normal as well, once a good date follows a bad one.
    EXPECT_EQ(form().birthDate->color() == form().errorColor, isRefused);
    // The good date stands last, as no request may have been sent up to then.
    EXPECT_EQ(BodiesSentTo("/register").empty(), isRefused);
    EXPECT_EQ(TakeErrors().empty(), !isRefused);
  }
}

TEST_F(SignUpTest, ExplainsARefusalAndKeepsTheForm) {
  FillForm();
  Watch(form().OnErrorUnknown, "Unknown");
  const struct {
    // The code counts only together with a 400: INVALID_EMAIL under a 500 gives the general
    // message.
    int status;
    std::string refusal, complaint;
  } cases[] = {{400, "PLAYER_ALREADY_REGISTERED", "app.signup.error.already.exists"},
               {400, "INVALID_EMAIL", "app.signup.error.invalid.email"},
               {400, "MISSING_OR_INVALID_FIELDS", "app.signup.error.missing.fields"},
               {400, "OTHER", "app.signin.error"},
               {500, "INVALID_EMAIL", "app.signin.error"}};
  for (const auto& row : cases) {
    server.Refuse({"/register"}, row.status, R"({"error":")" + row.refusal + "\"}");
    Send();
    EXPECT_EQ(Complaint(), row.complaint);
    // The event is raised for the 500 alone; an unknown code under a 400 shows the same text
    // without it. `raised` is not cleared between rows, so the 500 has to come last.
    EXPECT_EQ(raised.empty(), row.status == 400);
  }
  EXPECT_EQ(form().nicknameInputField->text(), "Eva");
  TakeErrors();
}

TEST_F(SignUpTest, ADeviceRegistersItselfAndSignsIn) {
  auto& controller = Find<LoginTypeController>("Welcome");
  // The switch has to be set before the call, which then registers and signs in without any input.
  controller.autoLogin = true;
  controller.AutoLogin();
  EXPECT_FALSE(IsShown("Form"));
  ASSERT_TRUE(Reaches("SelectLanguage"));
  // The device's identifier fills the reference and both names, and the e-mail stays empty.
  EXPECT_THAT(BodiesSentTo("/register"),
              ElementsAre(HasSubstr(
                  R"("ref":"device-1","playername":"device-1","nickname":"device-1","email":"")")));
  EXPECT_THAT(app().currentUsername, StartsWith("player"));
}

class RecoveryTest : public WelcomeTest {
 protected:
  RecoveryTest() {
    // The region must be set before the panel opens, since it chooses the country that is
    // preselected.
    device().given.region = "BR";
    Click("Forgot");
    Step();
  }

  static RecoverKeyManager& panel() { return Find<RecoverKeyManager>("Recovery"); }

  void Send() {
    Click("Send");
    Advance(0.5);
  }
};

TEST_F(RecoveryTest, SendsThePhoneAsDigitsAndClosesReadyForTheNextTime) {
  // This unfinished address must not be sent once the phone is chosen; the request below has an
  // empty e-mail.
  Type("ana@");
  Click("BySms");
  EXPECT_FALSE(panel().sendBtn->interactable());
  // The closed list shows only the country's letters and its dial code, without the name.
  EXPECT_EQ(panel().CCode_DD->captionText->text(), "(BR) +55");
  Click(*panel().sms->children()[1]);
  Type("(11)");
  // The area code alone is not enough to send.
  EXPECT_FALSE(panel().sendBtn->interactable());
  PressKey(Key::Tab);
  Type("99999-0000");
  Send();

  // The preselected 55, the 11 and 99999-0000 are joined into 5511999990000.
  EXPECT_THAT(BodiesSentTo("/recover"),
              ElementsAre(HasSubstr(R"("email":"","phone":"5511999990000")")));
  EXPECT_EQ(dialogs().open.at(0).title, "app.recover.key.sent");
  EXPECT_FALSE(IsShown("Recovery"));

  Click("Forgot");
  // The panel opens again on the e-mail, with nothing left in it that could be sent.
  EXPECT_TRUE(panel().email_IF->isActiveAndEnabled());
  EXPECT_FALSE(panel().sms->activeSelf());
  EXPECT_FALSE(panel().sendBtn->interactable());
}

TEST_F(RecoveryTest, ExplainsAFailureAndKeepsTheAddress) {
  Type("nobody@x.example");
  const struct {
    // Zero again stands for no connection. A 500 shows the separate sign for an unknown failure
    // instead of a notice.
    int status;
    std::string code, notice;
    bool isUnknown = false;
  } cases[] = {{400, "", "app.recover.key.invalid.data"},
               {500, "", "", true},
               {404, "NOT_FOUND", "app.recover.key.invalid.data"},
               {404, "APP_NOT_FOUND", ""},
               {0, "", "app.signin.error.network"}};
  for (const auto& row : cases) {
    server.setOnline(row.status != 0);
    server.Refuse({"/recover"}, row.status, R"({"code":")" + row.code + "\"}");
    Send();
    EXPECT_EQ(Notice("Trouble"), row.notice) << row.status;
    EXPECT_EQ(IsShown("Trouble/Unknown"), row.isUnknown) << row.status;
  }
  // The address was typed once, before the first row, so finding it in each request shows that no
  // failure cleared the field.
  EXPECT_THAT(BodiesSentTo("/recover"), Each(HasSubstr(R"("nobody@x.example","phone":"")")));
  TakeErrors();
}

TEST_F(RecoveryTest, ListsEveryCountryWithItsDiallingCode) {
  Dropdown& list = *panel().CCode_DD;
  Texts options;
  for (const DropdownOption& option : list.options()) options.push_back(option.text);
  ASSERT_THAT(options, SizeIs(241));
  // No semicolon may occur in a name, which would catch an undecoded entity such as the one for an
  // ampersand.
  EXPECT_THAT(options, Each(MatchesRegex(R"(\([A-Z]{2}\) [^;]+ \+[0-9]{1,3})")));
  EXPECT_THAT(options, IsSupersetOf({"(GP) Guadeloupe +590", "(TT) Trinidad & Tobago +1",
                                     "(VC) Saint Vincent & The Grenadines +1"}));

  Click("BySms");
  // Jersey's name ends in a space in the table, hence the two spaces before the dial code. The
  // list is set by index, so the option's position is worked out first.
  list.setValue(static_cast<int>(std::ranges::find(options, "(JE) Jersey  +44") - options.begin()));
  EXPECT_EQ(list.captionText->text(), "(JE) +44");

  // By code, but for Iceland before India.
  EXPECT_EQ(*options.erase(std::ranges::find(options, "(IS) Iceland +354")), "(IN) India +91");
  EXPECT_TRUE(std::ranges::is_sorted(options));

  // A flag is made of two regional indicator symbols, one for each letter of the code, and lower
  // case is accepted. Two letters that name no country give a single space instead of a pair of
  // symbols.
  EXPECT_EQ(DialCountry("br", "", "").GetFlagEmoji(), "🇧🇷");
  EXPECT_EQ(DialCountry("gg", "", "").GetFlagEmoji(), "🇬🇬");
  EXPECT_EQ(DialCountry("zz", "", "").GetFlagEmoji(), " ");
}

// Countries that share a dial code, or whose names the table spells in its own way.
const struct {
  // The dial code is written without its plus sign.
  std::string code, dialCode, name;
} kKnownCountries[] = {{"US", "1", "United States"},
                       {"CA", "1", "Canada"},
                       {"KZ", "7", "Kazakhstan"},
                       {"RU", "7", "Russian Federation"},
                       {"GB", "44", "United Kingdom"},
                       {"IM", "44", "Isle Of Man"},
                       {"JE", "44", "Jersey "},
                       {"AX", "358", "Åland Islands"},
                       {"CC", "61", "Cocos (keeling) Islands"},
                       {"CX", "61", "Christmas Island"},
                       {"BL", "590", "Saint Barthélemy"},
                       {"MF", "590", "Saint Martin"},
                       {"GP", "590", "Guadeloupe"},
                       {"RE", "262", "Réunion"},
                       {"YT", "262", "Mayotte"},
                       {"AQ", "672", "Antarctica"},
                       {"NF", "672", "Norfolk Islands"},
                       {"PN", "870", "Pitcairn Islands"},
                       {"VA", "379", "Holy See (vatican City State)"},
                       {"XK", "383", "Kosovo"},
                       {"PS", "970", "Palestine"},
                       {"TT", "1", "Trinidad & Tobago"},
                       {"VC", "1", "Saint Vincent & The Grenadines"},
                       {"MK", "389", "Macedonia (FYROM)"},
                       {"SZ", "268", "Swaziland"},
                       {"CI", "225", "Côte D'ivoire"},
                       {"CW", "599", "Curaçao"},
                       {"FK", "500", "Falkland Islands (malvinas)"},
                       {"GW", "245", "Guinea-bissau"},
                       {"TL", "670", "Timor-leste"},
                       {"GF", "594", "French Guyana"},
                       {"KP", "850", "North Korea"},
                       {"KR", "82", "South Korea"},
                       {"MO", "853", "Macau"},
                       {"VI", "1", "US Virgin Islands"},
                       {"CD", "243", "Congo, The Democratic Republic Of The"},
                       {"BO", "591", "Bolivia, Plurinational State Of"},
                       {"TZ", "255", "Tanzania, United Republic Of"},
                       {"SH", "290", "Saint Helena, Ascension And Tristan Da Cunha"},
                       {"ST", "239", "Sao Tome And Principe"},
                       {"AG", "1", "Antigua and Barbuda"},
                       {"KN", "1", "Saint Kitts and Nevis"},
                       {"TC", "1", "Turks and Caicos Islands"}};

TEST(DialCountryTest, TheTableHasEveryCountryInItsPlace) {
  const std::vector<DialCountry> table = DialCountry::getCountriesEnglish();
  std::string codes;
  // Joined into one string, the codes show a missing, doubled or misplaced country in a single
  // comparison. Each code is followed by a space, the last one too.
  for (const DialCountry& country : table) codes += ToLowerInvariant(country.nameCode) + ' ';
  EXPECT_EQ(codes,
            "ad ae af ag ai al am ao aq ar as at au aw ax az ba bb bd be bf bg bh bi bj bl bm bn "
            "bo br bs bt bw by bz ca cc cd cf cg ch ci ck cl cm cn co cr cu cv cw cx cy cz de dj "
            "dk dm do dz ec ee eg er es et fi fj fk fm fo fr ga gb gd ge gf gh gi gl gm gn gp gq "
            "gr gt gu gw gy hk hn hr ht hu id ie il im is in io iq ir it je jm jo jp ke kg kh ki "
            "km kn kp kr kw ky kz la lb lc li lk lr ls lt lu lv ly ma mc md me mf mg mh mk ml mm "
            "mn mo mp mq mr ms mt mu mv mw mx my mz na nc ne nf ng ni nl no np nr nu nz om pa pe "
            "pf pg ph pk pl pm pn pr ps pt pw py qa re ro rs ru rw sa sb sc sd se sg sh si sk sl "
            "sm sn so sr ss st sv sx sy sz tc td tg th tj tk tl tm tn to tr tt tv tw tz ua ug us "
            "uy uz va vc ve vg vi vn vu wf ws xk ye yt za zm zw"
            " ");

  const auto find = [&table](const std::string& code) {
    const auto country = std::ranges::find(table, code, &DialCountry::nameCode);
    // An unknown code yields an empty country, so the row fails in its comparison instead of
    // reading past the table's end.
    return country == table.end() ? DialCountry() : *country;
  };
  for (const auto& row : kKnownCountries) {
    const DialCountry country = find(row.code);
    EXPECT_EQ(country.phoneCode, row.dialCode) << row.code;
    EXPECT_EQ(country.nameC, row.name) << row.code;
  }
  // Those that share the North American plan carry no area code.
  for (const std::string code :
       {"AG", "AI", "AS", "BB", "BM", "BS", "CA", "DM", "DO", "GD", "GU", "JM", "KN",
        "KY", "LC", "MP", "MS", "PR", "SX", "TC", "TT", "US", "VC", "VG", "VI"}) {
    // Trinidad and Tobago, for example, has 1 and not 1868.
    EXPECT_EQ(find(code).phoneCode, "1") << code;
  }
}

class CpfTest : public ScreensTest {};

TEST_F(CpfTest, FormatsAndChecksTheNumber) {
  // Enter in the field and the button both run the same check. Its outcome is written into Verdict
  // by the events, and an edit empties that text again, so the verdict tells which event came
  // last.
  LoadScene(R"(
- Canvas: {}
  VerticalLayoutGroup: {}
  CPFValidatorUtil:
    inputField: Input
    OnValidate: [Verdict.text: good]
    OnError: [Verdict.text: bad]
    OnEdited: [Verdict.text: ""]
  name: Cpf
  children:
    - {use: widgets/field, with: {onSubmit: Cpf.Validate}}
    - {name: Check, use: widgets/button, with: {label: Check, onClick: Cpf.Validate}}
    - {name: Verdict, Text: {}})");
  // 529982247 has the check digits 2 and 5. With weights 10 down to 2 its digits add up to 295,
  // which leaves 9 when divided by 11, and 11 - 9 = 2. The second and third rows spoil one check
  // digit each. Digits beyond the eleventh are cut off, and letters are dropped before the dots
  // are set. Eleven equal digits would pass the arithmetic and are refused all the same.
  const struct {
    std::string typed, shown, verdict;
  } cases[] = {{"52998224725", "529.982.247-25", "good"},
               {"52998224735", "529.982.247-35", "bad"},
               {"52998224726", "529.982.247-26", "bad"},
               {"1234567890999", "123.456.789-09", "good"},
               {"11111111111", "111.111.111-11", "bad"},
               {"5299822472", "529.982.247-2", "bad"},
               {"12a34", "123.4", "bad"}};
  for (const auto& row : cases) {
    Enter("Input", row.typed);
    Click("Check");
    EXPECT_EQ(Find<InputField>("Input").text(), row.shown);
    EXPECT_EQ(TextOf("Verdict"), row.verdict) << row.typed;
  }
  // Enter checks the number before the edit ends and formats it, which keeps the verdict; the
  // learner's own change takes it away.
  Enter("Input", "52998224725");
  PressKey(Key::Enter);
  EXPECT_EQ(TextOf("Verdict"), "good");
  Click("Input");
  Type("1");
  EXPECT_EQ(TextOf("Verdict"), "");
  // Called directly, the check accepts the dots, the dash and outer spaces, but a letter among the
  // digits makes the number invalid instead of being dropped as in the field.
  EXPECT_TRUE(CPFValidatorUtil::ValidateCPF(" 529.982.247-25 "));
  EXPECT_FALSE(CPFValidatorUtil::ValidateCPF("529a8224725"));
}

}  // namespace
}  // namespace VostDigital::TavioStudio
