#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/app_controller.h"
#include "support/server/server_test.h"

namespace VostDigital::TavioStudio {

// Notes what the controller asks of it.
struct FakeLoadingOverlay final : LoadingOverlay {
  bool isShown = false;
  int enterCount = 0;

  void Enter(bool /*instant*/) override {
    isShown = true;
    ++enterCount;
  }
  void Exit() override { isShown = false; }
};

// A page in short. Its id is 1000 more than its node's.
struct TestPage {
  static constexpr std::uint64_t kFileSize = 1000;

  std::uint64_t node = 0, parent = 0;
  // Hashes.
  std::vector<std::string> files;
  std::uint32_t version = 1;
  std::string name, activityNodes;
  // 0 keeps the scene shown.
  std::uint64_t templateId = 0;

  std::shared_ptr<PageData> Build() const;
};

// One frame of silence, as a WAV file holds it.
std::string SilentWav();

// A ServerTest with the real controller. It has no scenes and has loaded nothing: kUser is signed
// in to kAppId, in kLanguage. The server has text tables, which lack the player's keys, and no
// pages.
class AppTest : public ServerTest {
 protected:
  // From a point's node to the nodes that it covers, such as "2,3".
  using Points = std::map<std::uint64_t, std::string>;

  AppTest();

  // What the first scene would set. From the next Restart on, it is called before the controller
  // wakes.
  std::function<void(AppController&)> configure;
  void Restart();

  static AppController& app() { return AppController::Current(); }
  static FakeLoadingOverlay& overlay();

  // Puts the pages, whose first is the root, with their files and points on the server.
  void Publish(const std::vector<TestPage>& pages, const Points& points = {});
  // Runs the app loader and then the data loader to their ends.
  void Load();

 private:
  void ReplaceController();
};

}  // namespace VostDigital::TavioStudio
