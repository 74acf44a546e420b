#include "player/signals.h"

#include <array>
#include <csignal>

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/eventfd.h>

namespace VostDigital::TavioStudio {
namespace {

// For each signal, the descriptor that wakes the event loop.
std::array<int, NSIG> wakes{};

}  // namespace

void OnSignals(std::initializer_list<int> signals, std::function<void()> action) {
  // A signal handler may do next to nothing, so it only wakes the event loop.
  const int wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  auto* notifier = new QSocketNotifier(wake, QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, [wake, action = std::move(action)] {
    eventfd_t count = 0;
    eventfd_read(wake, &count);
    action();
  });
  for (const int signal : signals) {
    wakes.at(signal) = wake;
    std::signal(signal, [](int arrived) {  // NOLINT(bugprone-signal-handler)
      eventfd_write(wakes[arrived], 1);
    });
  }
}

}  // namespace VostDigital::TavioStudio
