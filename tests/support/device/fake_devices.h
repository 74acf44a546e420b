#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "device/device_info.h"
#include "device/device_screen.h"
#include "device/dialogs.h"
#include "device/gallery.h"
#include "device/permissions.h"
#include "device/secret_store.h"
#include "device/system_shell.h"

// Fakes whose public fields a test sets and reads.

namespace VostDigital {

struct FakeSecretStore final : SecretStore {
  std::map<std::string, std::string> secrets;
  // While it is a failure, every call gives it.
  Status fault;

  Result<std::optional<std::string>> Get(const std::string& name) override;
  Status Set(const std::string& name, const std::string& secret) override;
};

struct FakeDeviceInfo final : DeviceInfo {
  DeviceFacts given{.productName = "Tavio Player",
                    .applicationVersion = "1.0.0",
                    .identifier = "device-1",
                    .name = "Test tablet",
                    .model = "Model T",
                    .operatingSystem = "Test OS 1",
                    .language = "en",
                    .region = "US"};
  Reachability network = Reachability::LocalNetwork;

  const DeviceFacts& facts() const override { return given; }
  Reachability reachability() const override { return network; }
};

struct FakeScreen final : DeviceScreen {
  Vector2 eyeSize;
  // None for the whole screen.
  std::optional<Rect> safe;
  float dotsPerInch = 160;
  Orientation shown = Orientation::LandscapeLeft, held = Orientation::Unknown;

  Rect safeArea() const override { return safe.value_or(Rect::Between({}, size())); }
  float density() const override { return dotsPerInch; }
  Vector2 headsetEyeSize() const override { return eyeSize; }
  Orientation orientation() const override { return shown; }
  void RequestOrientation(Orientation orientation) override { shown = orientation; }
  Orientation deviceOrientation() const override { return held; }
};

struct FakePermissions final : Permissions {
  // One that is not listed is granted.
  std::map<Permission, PermissionState> states;
  std::vector<Permission> requested;
  bool hasSettings = true;
  int settingsOpened = 0;

  PermissionState Check(Permission permission) const override {
    return states.contains(permission) ? states.at(permission) : PermissionState::Granted;
  }
  void Request(Permission permission) override { requested.push_back(permission); }
  bool CanOpenSettings() const override { return hasSettings; }
  void OpenSettings() override { ++settingsOpened; }
};

struct FakeDialogs final : Dialogs {
  // The first is the one on screen.
  std::deque<Dialog> open;

  void Show(Dialog dialog) override { open.push_back(std::move(dialog)); }
  bool isShowing() const override { return !open.empty(); }
  // Closes the first; the action runs in the next frame. Throws when it has no such button.
  void Press(const std::string& caption);
};

// It answers with the state of Permission::Gallery.
struct FakeGallery final : Gallery {
  struct Saved {
    std::string bytes, album, fileName;
  };

  std::vector<MediaKind> asked;
  std::vector<Saved> images;
  bool savingWorks = true;

  // Closes the open picker; an empty path cancels it. Throws when none is open.
  void Choose(std::string path);

  bool isBusy() const override { return picked_ != nullptr; }
  PermissionState Pick(MediaKind kind, std::function<void(std::string)> picked) override;
  PermissionState SaveImage(std::string_view bytes, const std::string& album,
                            const std::string& fileName, std::function<void(bool)> saved) override;

 private:
  std::function<void(std::string)> picked_;
};

struct FakeShell final : SystemShell {
  std::vector<std::string> opened;
  std::vector<SharedFiles> shared;
  std::vector<int> badges;
  bool hasQuit = false;

  void OpenAddress(const std::string& address) override { opened.push_back(address); }
  void Share(const SharedFiles& files) override { shared.push_back(files); }
  void SetBadge(int count) override { badges.push_back(count); }
  void Quit() override { hasQuit = true; }
};

}  // namespace VostDigital
