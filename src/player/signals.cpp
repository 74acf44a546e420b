#include "player/quit_on_signal.h"

#include <csignal>

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/eventfd.h>

namespace VostDigital::TavioStudio {

void QuitOnSignal() {
  // A signal handler may do next to nothing, so it only wakes the event loop.
  static const int wake = eventfd(0, EFD_CLOEXEC);
  auto* notifier = new QSocketNotifier(wake, QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, [] { QCoreApplication::exit(); });
  for (const int signal : {SIGTERM, SIGINT}) {
    std::signal(signal, [](int) { eventfd_write(wake, 1); });  // NOLINT(bugprone-signal-handler)
  }
}

}  // namespace VostDigital::TavioStudio
