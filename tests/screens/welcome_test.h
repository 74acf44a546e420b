#pragma once

#include <string>
#include <vector>

#include "app/cached_login.h"
#include "screens/screens_test.h"
#include "screens/welcome/welcome_scene_manager.h"

namespace VostDigital::TavioStudio {

// Begins on "Welcome" with nobody signed in. A sign-in ends on "SelectLanguage".
class WelcomeTest : public ScreensTest {
 protected:
  using Texts = std::vector<std::string>;

  WelcomeTest() {
    configure = [](AppController& app) { app.defaultLanguage = app.currentUsername = ""; };
    server.Put("accounts.json", R"({"validationType":2,"smsCode":"123456",
      "teams":{"class-a":["ana","bruno","alvaro"]},
      "players":[
        {"username":"ana","playername":"Ana Lima","email":"ana@school.example",
         "profileName":"Pupil","profileId":3},
        {"username":"bruno","playername":"Bruno Reis","phone":"5511999990000"},
        {"username":"alvaro","playername":"Álvaro Sá"}]})");
    Relaunch();
  }

  // The app's outside sign-in page; none by default.
  std::string outsidePage;

  static WelcomeSceneManager& welcome() { return Find<WelcomeSceneManager>("Welcome"); }

  // `scene` stands in for "Welcome".
  void Relaunch(bool online = true, const std::string& scene = "Welcome") {
    server.setOnline(online);
    Restart();
    RuntimeServerManager::SetCachedLoginResponse(nullptr);
    Await(app().InitApp());
    app().appData->loginSessionDays = 3;
    app().appData->externalLoginUrl = outsidePage;
    TakeErrors();
    Open(scene);
  }

  // Starts again with the record's key filled in, but not yet sent.
  void RelaunchAndWait(bool online = true) {
    Relaunch(online, "SelectLanguage");
    Service<SceneManager>().LoadScene("Welcome");
    welcome().automaticSignIn = WelcomeSceneManager::AutomaticSignInOptions::OnlyFill;
    Settle();
  }

  // Returns when the answer has been handled.
  void TryKey(const std::string& key) {
    Enter("Key/Input", key);
    Click("SignIn");
    AwaitAnswer();
  }
  void AwaitAnswer() {
    ASSERT_TRUE(AdvanceUntil([] { return !IsShown("SignIn/Busy"); }));
    Step();
  }
  void SignInAs(const std::string& key) {
    TryKey(key);
    ExpectSignedIn(key);
  }
  void ExpectSignedIn(const std::string& username) {
    EXPECT_TRUE(Reaches("SelectLanguage"));
    EXPECT_EQ(app().currentUsername, username);
  }

  static std::string Notice(const std::string& within = "Form/NoticeRoom") {
    return IsShown(within + "/Notice") ? TextOf(within + "/Notice/Message") : "";
  }

  // From now on, `raised` gets the name when the event is.
  template <class... Arguments>
  void Watch(Event<Arguments...>& event, const std::string& name) {
    event.AddListener(nullptr, [this, name](Arguments...) { raised.push_back(name); });
  }
  Texts raised;
};

}  // namespace VostDigital::TavioStudio
