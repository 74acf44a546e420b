/*
 * Builds log entries and hands them to the listeners of one event held by the runtime. An entry
 * written while another is being delivered is dropped, not queued.
 */
#include "engine/core/log.h"

#include "engine/core/event.h"
#include "engine/core/runtime.h"

namespace VostDigital::Log {
namespace {

struct LogState {
  Event<const LogEntry&> written;
  bool writing = false;
};

void Publish(const LogEntry& entry) {
  // A listener that logs would otherwise never come to an end.
  auto& state = Service<LogState>();
  if (std::exchange(state.writing, true)) return;
  state.written.Invoke(entry);
  // Invoke guards each listener, so a std::exception from one does not leave the flag set.
  state.writing = false;
}

}  // namespace

Event<const LogEntry&>& Written() { return Service<LogState>().written; }

void Write(LogLevel level, std::string text, const Object* context) {
  Publish({level, std::move(text), context ? context->path() : ""});
}

void Exception(const std::exception& error, const Object* context) {
  Publish({LogLevel::Error, error.what(), context ? context->path() : "", true});
}

}  // namespace VostDigital::Log
