#pragma once

#include <string>

#include "engine/controls/input_field.h"
#include "support/app/app_test.h"

namespace VostDigital::TavioStudio {

// The real controller with the player's own scenes. Since the server's text tables lack the
// player's keys, what code looks up shows as its key.
class ScreensTest : public AppTest {
 protected:
  static const std::string& sceneName() { return Service<SceneManager>().activeSceneName(); }
  static const std::string& TextOf(const std::string& path) { return Find<Text>(path).text(); }
  static bool IsShown(const std::string& path) { return Find(path).activeInHierarchy(); }

  // The names of the children that are shown.
  static std::vector<std::string> RowsOf(const SceneObject& list) {
    std::vector<std::string> names;
    for (const SceneObject* row : list.children()) {
      if (row->activeInHierarchy()) names.push_back(row->name());
    }
    return names;
  }

  void Open(const std::string& scene) {
    Service<SceneManager>().LoadScene(scene);
    Step();
    Step();
  }

  [[nodiscard]] bool Reaches(const std::string& scene, double limit = 10) {
    return AdvanceUntil([&] { return sceneName() == scene; }, limit);
  }

  // Replaces what the input field holds.
  void Enter(const std::string& path, const std::string& text) {
    Click(path);
    PressKeys("Ctrl+A");
    PressKeys("Backspace");
    Type(text);
  }
};

}  // namespace VostDigital::TavioStudio
