#include <csignal>
#include <cstdio>
#include <optional>
#include <random>

#include <QApplication>
#include <QQuickWindow>

#include <fmt/format.h>

#include "device/desktop_devices.h"
#include "device/files.h"
#include "engine/core/frame_driver.h"
#include "engine/core/frame_loop.h"
#include "engine/core/large_buffers.h"
#include "engine/core/runtime.h"
#include "engine/graphics/stage.h"
#include "engine/input/event_system.h"
#include "engine/reflection/enum_names.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_manager.h"
#include "player/host_hooks.h"
#include "player/options.h"
#include "player/signals.h"
#include "server/runtime_server_manager.h"

namespace VostDigital::TavioStudio {
namespace {

void PrintLogEntry(const LogEntry& entry) {
  const std::string level =
      entry.level == LogLevel::Message ? "" : fmt::format("{}: ", EnumName(entry.level));
  const std::string context = entry.context.empty() ? "" : fmt::format(" [{}]", entry.context);
  std::fputs(fmt::format("{}{}{}\n", level, entry.text, context).c_str(), stderr);
}

// Without one, Qt would abort with a page of advice about plugins.
void RequireDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    if (!qEnvironmentVariableIsEmpty(name)) return;
  }
  throw std::runtime_error("There is no display. Run it on a desktop, or under xvfb-run.");
}

void ReportPauses(QQuickWindow& window) {
  QObject::connect(&window, &QWindow::windowStateChanged,
                   [paused = false](Qt::WindowState state) mutable {
                     if (std::exchange(paused, state == Qt::WindowMinimized) == paused) return;
                     Service<FrameLoop>().Post(
                         [paused] { Service<SceneManager>().NotifyApplicationPause(paused); });
                   });
}

int Run(const Options& options, int& argc, char** argv) {
  RequireDisplay();
  // Coloured fringes help only on the one kind of screen that they were made for.
  qputenv("QSG_DISTANCEFIELD_ANTIALIASING", "gray");
  // Qt's web engine draws with the window's context, and is loaded by the first web view.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  const QApplication application(argc, argv);
  QApplication::setApplicationName("tavio-player");
  QApplication::setApplicationDisplayName("Tavio Player");
  // Names the installed desktop entry, whose icon a Wayland desktop then shows for the window.
  QApplication::setDesktopFileName("tavio-player");
  QApplication::setApplicationVersion(TAVIO_VERSION);
  // As closing the window does.
  OnSignals({SIGTERM, SIGINT}, [] { QCoreApplication::exit(); });

  // All 64 bits, since identifiers drawn from the seed must differ between installations.
  std::random_device entropy;
  Runtime runtime(std::make_unique<SystemClock>(),
                  std::uniform_int_distribution<std::uint64_t>()(entropy));
  Log::Written().AddListener(nullptr, PrintLogEntry);
  // So that a test can tell whether the player rests. Not through the log: a console that shows
  // it would change the scene, and so run a frame.
  OnSignals({SIGUSR1}, [] {
    std::fputs(fmt::format("Frames run: {}\n", Time::frameCount()).c_str(), stderr);
  });
  auto& stage = runtime.Get<Stage>();
  stage.Resize(options.windowSize);
  runtime.Get<EventSystem>();
  if (!ProvideDesktopDevices(runtime, options.desktop)) return 0;

  RuntimeServerManager::setCustomServerHost(options.host);
  runtime.Get<SettingOverrides>() = options.settings;
  runtime.Get<SceneLibrary>().AddFolder(runtime.Get<Files>().folders().packed + "/scenes");
  runtime.Get<SceneManager>().LoadScene(options.firstScene);
  runtime.Get<FrameLoop>().RunFrame();

  std::optional<HostHooks> hooks;
  if (options.readsHostHooks) hooks.emplace();
  ReportPauses(stage.window());
  stage.window().show();
  const FrameDriver driver;
  return QApplication::exec();
}

}  // namespace
}  // namespace VostDigital::TavioStudio

int main(int argc, char** argv) {
  using namespace VostDigital::TavioStudio;
  VostDigital::ReturnLargeBuffersWhenFreed();
  try {
    const Options options = Options::Parse({argv, argv + argc});
    if (options.answer) {
      std::puts(options.answer->c_str());
      return 0;
    }
    // Qt is given no arguments, so that it takes none of ours for its own.
    int count = 1;
    return Run(options, count, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tavio-player: %s\n", error.what());
    return 1;
  }
}
