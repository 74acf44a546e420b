#pragma once

#include <exception>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/object.h"

namespace VostDigital {

template <class... Arguments>
class Event;

#ifdef NDEBUG
inline constexpr bool kDebugBuild = false;
#else
inline constexpr bool kDebugBuild = true;
#endif

enum class LogLevel { Message, Warning, Error };

struct LogEntry {
  LogLevel level = LogLevel::Message;
  std::string text;
  // The path of the scene object that the line is about, if any.
  std::string context;
  bool isException = false;
};

// The log goes nowhere by itself: the program, the console and the tests listen to it.
namespace Log {

Event<const LogEntry&>& Written();

// `context` is a scene object or a component.
void Write(LogLevel level, std::string text, const Object* context = nullptr);
void Exception(const std::exception& error, const Object* context = nullptr);

template <class... Values>
void Message(fmt::format_string<Values...> format, Values&&... values) {
  Write(LogLevel::Message, fmt::format(format, std::forward<Values>(values)...));
}

// A message in debug builds, nothing in others.
template <class... Values>
void Debug(fmt::format_string<Values...> format, Values&&... values) {
  if (kDebugBuild) Message(format, std::forward<Values>(values)...);
}

template <class... Values>
void Warning(fmt::format_string<Values...> format, Values&&... values) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values>
void Error(fmt::format_string<Values...> format, Values&&... values) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Values>(values)...));
}

// Calls `action`; an exception is logged and goes no further.
template <class Action>
void Guard(Action&& action, const Object* context = nullptr) {
  try {
    std::forward<Action>(action)();
  } catch (const std::exception& error) {
    Exception(error, context);
  }
}

}  // namespace Log
}  // namespace VostDigital
