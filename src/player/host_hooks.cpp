/*
 * Turns lines of standard input into calls on the AppController. The notifier runs Read when there
 * is input; Read gathers bytes in unfinishedLine_, cuts off each complete line and posts it to the
 * frame loop, where CallHook finds the hook by name.
 */
#include "player/host_hooks.h"

#include <array>
#include <cerrno>
#include <string_view>
#include <utility>

#include <unistd.h>

#include "app/app_controller.h"
#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"
#include "foundation/text/strings.h"

namespace VostDigital::TavioStudio {
namespace {

constexpr std::pair<std::string_view, void (AppController::*)(const std::string&)> kHooks[] = {
    {"SetServerHost", &AppController::SetServerHost},
    {"SetAppFromServer", &AppController::SetAppFromServer},
    {"SetLanguageFromServer", &AppController::SetLanguageFromServer},
    {"LoadPageByNodeFromServer", &AppController::LoadPageByNodeFromServer},
};

void CallHook(std::string_view line) {
  if (line.empty()) return;
  // Without a blank, the whole line is the name and the argument is empty.
  const std::string_view name = line.substr(0, line.find_first_of(" \t"));
  const std::string argument(Trim(line.substr(name.size())));
  for (const auto& [hookName, hook] : kHooks) {
    if (hookName == name) return (AppController::Current().*hook)(argument);
  }
  Log::Error("There is no host hook \"{}\".", name);
}

}  // namespace

HostHooks::HostHooks() : input_(STDIN_FILENO, QSocketNotifier::Read) {
  QObject::connect(&input_, &QSocketNotifier::activated, [this] { Read(); });
}

void HostHooks::Read() {
  std::array<char, 4096> bytes{};
  // One call takes at most 4096 bytes. A longer line, or one that arrives in pieces, waits in
  // unfinishedLine_ for its end.
  const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (count > 0) {
    unfinishedLine_.append(bytes.data(), count);
  } else {
    // An input that has ended counts as readable for ever.
    input_.setEnabled(false);
    // Ends a last line that came without a line break. If nothing was left over, this makes an
    // empty line, which CallHook ignores.
    unfinishedLine_ += '\n';
  }

  while (true) {
    const std::size_t end = unfinishedLine_.find('\n');
    if (end == std::string::npos) return;
    // The lambda keeps its own copy of the line, as it runs after the text has been erased from
    // the buffer.
    Service<FrameLoop>().Post([line = unfinishedLine_.substr(0, end)] { CallHook(Trim(line)); });
    unfinishedLine_.erase(0, end + 1);
  }
}

}  // namespace VostDigital::TavioStudio
