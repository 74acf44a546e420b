#include "screens/welcome_test.h"

namespace VostDigital::TavioStudio {
namespace {

using namespace testing;

constexpr const char* kPage = "https://id.school.example/sign-in";
constexpr const char* kAnasReturn =
    "vuvarazo://?token=outside-ana&refresh_token=refresh-ana&expire_date*=4102444800";

class OutsideSignInTest : public WelcomeTest {
 protected:
  OutsideSignInTest() {
    outsidePage = kPage;
    Relaunch();
  }

  static FakeWebView& page() { return *webViews().view; }
  static bool PageIsShown() { return webViews().view && page().shown; }
  std::vector<std::string> Validations() { return BodiesSentTo("/external/register"); }

  // As the provider's page would end.
  void Return(const std::string& address) {
    page().Navigate(address);
    Step();
  }
};

TEST_F(OutsideSignInTest, ThePageStandsForTheKeyAndItsTokensAreKeptForTheNextStart) {
  EXPECT_FALSE(IsShown("Key"));
  ASSERT_TRUE(PageIsShown());
  EXPECT_THAT(page().history, ElementsAre(kPage));
  // Any other address is the page's own.
  page().Navigate("https://id.school.example/next");
  EXPECT_THAT(page().history, SizeIs(2));
  EXPECT_THAT(Validations(), IsEmpty());

  Return(kAnasReturn);
  EXPECT_FALSE(PageIsShown());
  EXPECT_THAT(page().schemes, IsEmpty());
  ExpectSignedIn("ana");
  EXPECT_THAT(Validations(),
              ElementsAre(HasSubstr(R"("accessToken":"outside-ana","refreshToken":"refresh-ana",)"
                                    R"("username":""})")));
  const auto record = CachedLogin::Get();
  EXPECT_EQ(record->externalLoginToken, "outside-ana");
  EXPECT_EQ(record->externalLoginRefreshToken, "refresh-ana");
  EXPECT_EQ(record->externalLoginExpirationDate, "4102444800");
  for (const auto level : {LogLevel::Message, LogLevel::Warning, LogLevel::Error}) {
    EXPECT_THAT(TakeLog(level), Each(Not(HasSubstr("refresh-ana"))));
  }

  Relaunch();
  ExpectSignedIn("ana");
  EXPECT_EQ(webViews().created, 0);
  EXPECT_THAT(Validations().back(),
              HasSubstr(R"("accessToken":"outside-ana")"
                        R"(,"refreshToken":"refresh-ana","username":"ana"})"));
}

// A refused return is said, once: the page opened again at once would send it again and again.
// The sign-in button opens the page again.
TEST_F(OutsideSignInTest, RefusedTokensAreSaidSoAndOtherFailuresTheirMessage) {
  Watch(welcome().OnSignInError, "Error");
  Watch(welcome().OnSignInErrorDueNetwork, "Network");

  // The development server refuses tokens that it did not give.
  Return("vuvarazo://?token=forged&expire_date*=1");
  AwaitAnswer();
  Advance(10);
  EXPECT_THAT(Validations(), ElementsAre(HasSubstr(R"("refreshToken":"")")));
  EXPECT_FALSE(PageIsShown());
  EXPECT_THAT(page().history, ElementsAre(kPage));
  EXPECT_EQ(raised, (Texts{"Error"}));
  EXPECT_EQ(Notice(), AppState::GetI18n("app.signin.outside.refused"));
  EXPECT_THAT(TakeLog(LogLevel::Warning), Contains(HasSubstr("refused")));

  raised.clear();
  Click("SignIn");
  EXPECT_TRUE(PageIsShown());
  EXPECT_THAT(page().history, ElementsAre(kPage, kPage));
  EXPECT_EQ(Notice(), "");

  server.Refuse({"/external/register"}, 500);
  Return(kAnasReturn);
  AwaitAnswer();
  EXPECT_EQ(raised, (Texts{"Error", "Network"}));
  EXPECT_EQ(Notice(), "app.signin.error.network");
  EXPECT_FALSE(PageIsShown());
  EXPECT_FALSE(IsShown("Key"));
  EXPECT_EQ(sceneName(), "Welcome");
  TakeErrors();
}

TEST_F(OutsideSignInTest, WithoutAConnectionTheLastRecordDecides) {
  Return(kAnasReturn);
  ExpectSignedIn("ana");

  // The stored tokens cannot be validated, so the offline rule lets the same learner in.
  Relaunch(false);
  ExpectSignedIn("ana");
  EXPECT_FALSE(PageIsShown());

  // Without a network there is no page to show, and the learner waits for one.
  CachedLogin::Delete();
  device().network = Reachability::None;
  Relaunch(false);
  Advance(5);
  EXPECT_EQ(webViews().created, 0);
  EXPECT_EQ(sceneName(), "Welcome");
  device().network = Reachability::LocalNetwork;
  TakeErrors();
}

}  // namespace
}  // namespace VostDigital::TavioStudio
