#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "state/app_state.h"
#include "support/device/device_test.h"

namespace VostDigital::TavioStudio {

// Stands in for the controller, and notes what it is asked to do.
class FakeController final : public AppState {
 public:
  PlayerTeamData teams;
  // Node ids with their link parameters.
  std::vector<std::pair<std::uint64_t, std::string>> opened;
  int postCount = 0;

  bool LoadPageByNode(std::uint64_t nodeId, std::string linkParams) override;
  RoutineHandle PostAllDirtyData() override;

 private:
  void Awake() override;
  const PlayerTeamData& playerTeamData() const override { return teams; }
};

// A DeviceTest with a FakeController: "ana" is signed in to the app "demo", in "en_US".
class StateTest : public DeviceTest {
 protected:
  StateTest() { AddController(); }

  // With a new controller, set up as the first was.
  void Restart();

  static FakeController& app() { return static_cast<FakeController&>(AppState::Current()); }

 private:
  static void AddController();
};

}  // namespace VostDigital::TavioStudio
