#pragma once

#include <functional>

#include "device/settings.h"
#include "support/device/fake_app_services.h"
#include "support/device/fake_devices.h"
#include "support/device/fake_http.h"
#include "support/device/fake_media.h"
#include "support/device/fake_views.h"
#include "support/device/faulty_files.h"
#include "support/device/temporary_folder.h"
#include "support/engine_test.h"

namespace VostDigital {

// An EngineTest on a device: real files in temporary folders, and a fake of every other service.
class DeviceTest : public EngineTest {
 protected:
  DeviceTest();
  ~DeviceTest() override;

  // Ends the player and starts it again on a sound disk. The folders, the secrets, the device's
  // facts, the HTTP handler and UseRealHttp last; the other fakes and all their notes start afresh.
  void Restart();

  const TemporaryFolder& dataFolder() const { return data_; }
  const TemporaryFolder& packedFolder() const { return packed_; }

  static FaultyFiles& files() { return static_cast<FaultyFiles&>(Service<Files>()); }
  static Settings& settings() { return Service<Settings>(); }
  static FakeSecretStore& secrets() {
    return static_cast<FakeSecretStore&>(Service<SecretStore>());
  }
  static FakeHttp& http() { return static_cast<FakeHttp&>(Service<Http>()); }
  static FakeDeviceInfo& device() { return static_cast<FakeDeviceInfo&>(Service<DeviceInfo>()); }
  static FakeScreen& screen() { return static_cast<FakeScreen&>(Service<DeviceScreen>()); }
  static FakePermissions& permissions() {
    return static_cast<FakePermissions&>(Service<Permissions>());
  }
  static FakeMedia& media() { return static_cast<FakeMedia&>(Service<MediaDevices>()); }
  static FakePdfDocuments& pdfs() {
    return static_cast<FakePdfDocuments&>(Service<PdfDocuments>());
  }
  static FakeWebViews& webViews() { return static_cast<FakeWebViews&>(Service<WebViews>()); }
  static FakeDialogs& dialogs() { return static_cast<FakeDialogs&>(Service<Dialogs>()); }
  static FakeGallery& gallery() { return static_cast<FakeGallery&>(Service<Gallery>()); }
  static FakeShell& shell() { return static_cast<FakeShell&>(Service<SystemShell>()); }
  static FakeAppServices& appServices() {
    return static_cast<FakeAppServices&>(Service<AppServices>());
  }

  // Sends the requests that no handler answers over the real network, to a server on loopback.
  // They take no stepped time: before each frame the test waits until all have been answered.
  static void UseRealHttp();
  // Turn it off while the server holds an answer back, and use PumpUntil to let bytes move.
  bool waitsForNetwork = true;
  // Runs Qt's event loop, but no frames, until `done` holds. It may read another thread's atomics.
  // Throws after half a minute of real time, so that a test fails where it would hang.
  static void PumpUntil(const std::function<bool()>& done);

  void BeforeFrame() override;

 private:
  void ProvideDevices();

  TemporaryFolder data_, packed_;
};

}  // namespace VostDigital
