/*
 * Runs the engine against fake device services and real temporary folders. ProvideDevices
 * registers a new set of services at the start and after each restart, and Restart carries over
 * the chosen state by hand. With real HTTP switched on, BeforeFrame holds the frames back until
 * the network is idle, pumping Qt's events meanwhile.
 */
#include "support/device/device_test.h"

#include <chrono>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace VostDigital {

DeviceTest::DeviceTest() { ProvideDevices(); }
// The runtime ends here, while the temporary folders still exist, because members are destroyed
// only after this body.
DeviceTest::~DeviceTest() { EndRuntime(); }

void DeviceTest::Restart() {
  // These are copies, since RestartRuntime replaces the services that own the originals. Of the
  // real HTTP only the fact of its use is kept, and a new client is made below.
  auto keptSecrets = secrets().secrets;
  const FakeDeviceInfo keptDevice = device();
  auto keptHandler = http().handler;
  const bool hadRealHttp = http().real != nullptr;

  RestartRuntime();
  ProvideDevices();

  secrets().secrets = std::move(keptSecrets);
  device() = keptDevice;
  http().handler = std::move(keptHandler);
  if (hadRealHttp) UseRealHttp();
}

void DeviceTest::UseRealHttp() {
  qputenv("no_proxy", "*");
  if (!http().real) http().real = std::make_unique<CurlHttp>();
}

void DeviceTest::PumpUntil(const std::function<bool()>& done) {
  using namespace std::chrono_literals;
  const QDeadlineTimer limit(30s);
  // What another thread changes sends no event.
  QTimer wakeUp;
  // Without the timer, waiting for events could sleep on after `done` has become true, or past the
  // time limit.
  wakeUp.start(2ms);
  while (!done()) {
    if (limit.hasExpired()) throw std::runtime_error("What the test waits for did not happen.");
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Outside a running event loop, processEvents leaves objects passed to deleteLater alone, so
    // their deletion is sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void DeviceTest::BeforeFrame() {
  EngineTest::BeforeFrame();
  const CurlHttp* real = http().real.get();
  if (real && waitsForNetwork && real->runningCount() > 0) {
    PumpUntil([real] { return real->runningCount() == 0; });
  }
}

void DeviceTest::ProvideDevices() {
  const Folders folders{data_.path(), packed_.path(), packed_.path()};
  runtime().Provide<Files>(std::make_unique<FaultyFiles>(folders)).ClearCache();
  runtime().Provide<SecretStore>(std::make_unique<FakeSecretStore>());
  runtime().Provide<Http>(std::make_unique<FakeHttp>());
  runtime().Provide<DeviceInfo>(std::make_unique<FakeDeviceInfo>());
  runtime().Provide<DeviceScreen>(std::make_unique<FakeScreen>());
  runtime().Provide<MediaDevices>(std::make_unique<FakeMedia>());
  runtime().Provide<PdfDocuments>(std::make_unique<FakePdfDocuments>());
  runtime().Provide<WebViews>(std::make_unique<FakeWebViews>());
  runtime().Provide<Permissions>(std::make_unique<FakePermissions>());
  runtime().Provide<Dialogs>(std::make_unique<FakeDialogs>());
  runtime().Provide<Gallery>(std::make_unique<FakeGallery>());
  runtime().Provide<SystemShell>(std::make_unique<FakeShell>());
  runtime().Provide<AppServices>(std::make_unique<FakeAppServices>());
}

}  // namespace VostDigital
