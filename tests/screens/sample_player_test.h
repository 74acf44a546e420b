#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "engine/scene/scene_library.h"
#include "screens/screens_test.h"

namespace VostDigital::TavioStudio {

inline std::string ReadFile(const std::string& file) {
  const std::ifstream stream(file, std::ios::binary);
  return (std::ostringstream() << stream.rdbuf()).str();
}

// The whole player on the sample app, as it is built and packed, from the splash on.
class SamplePlayerTest : public ScreensTest {
 protected:
  SamplePlayerTest() {
    configure = [](AppController& app) {
      app.defaultLanguage = app.currentUsername = "";
      auto& library = Service<SceneLibrary>();
      library.AddFolder(TAVIO_SAMPLE "/packed/scenes");
      library.AddFile(std::string(AppState::FileNameTemplateCollection),
                      ReadFile(TAVIO_SAMPLE "/packed/scenes/templateCollection.json"));
    };
    server.LoadFolder(TAVIO_SAMPLE "/content");
  }

  // From the splash to the sign-in of a learner who types `key`, on a device that has seen none.
  void SignInAs(const std::string& key) {
    Restart();
    RuntimeServerManager::SetCachedLoginResponse(nullptr);
    Open("Splash");
    ASSERT_TRUE(Reaches("Welcome", 5));
    Step();
    Type(key);
    PressKey(Key::Enter);
  }
};

}  // namespace VostDigital::TavioStudio
