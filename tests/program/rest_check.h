#pragma once

#include <charconv>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include <QDeadlineTimer>
#include <QProcess>

#include <unistd.h>

#include "program/process_output.h"

namespace VostDigital {

// What a running player did over a span in which nothing happened to it.
struct Rest {
  std::int64_t frames = 0;
  // Of one core, all its threads together.
  double coreShare = 0;
  // What it wrote meanwhile.
  std::string output;
};

// The frames that the player has run, as it writes them on SIGUSR1; none when it does not answer.
// What it reads goes on the end of `output`.
inline std::optional<std::int64_t> FramesRun(QProcess& player, std::string& output) {
  constexpr std::string_view kPrefix = "Frames run: ";
  ::kill(static_cast<pid_t>(player.processId()), SIGUSR1);
  const QDeadlineTimer deadline(10'000);
  const std::size_t from = output.size();
  while (!deadline.hasExpired()) {
    const std::size_t found = output.find(kPrefix, from);
    const std::size_t start = found == std::string::npos ? found : output.rfind(kPrefix);
    const std::size_t end = start == std::string::npos ? start : output.find('\n', start);
    if (end != std::string::npos) {
      std::int64_t frames = 0;
      const char* first = output.data() + start + kPrefix.size();
      if (std::from_chars(first, output.data() + end, frames).ec != std::errc{})
        return std::nullopt;
      return frames;
    }
    if (!player.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) break;
    output += player.readAll().toStdString();
  }
  return std::nullopt;
}

// The processor time of the whole process in seconds, from /proc/PID/stat; none when it is gone.
inline std::optional<double> ProcessorSeconds(qint64 pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  const std::string stat{std::istreambuf_iterator<char>(file), {}};
  // The name in parentheses may hold spaces; the fields after it are counted from the third.
  const std::size_t nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(nameEnd + 2));
  std::string field;
  long long user = 0, system = 0;
  for (int number = 3; number <= 15 && fields >> field; ++number) {
    if (number == 14) user = std::stoll(field);
    if (number == 15) system = std::stoll(field);
  }
  return static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// Waits until the player has stopped running frames, then measures `span` milliseconds of rest.
// None when it does not answer, or when it still runs frames after `limit` milliseconds.
inline std::optional<Rest> MeasureRest(QProcess& player, int span = 3000, int limit = 20'000) {
  const QDeadlineTimer deadline(limit);
  Rest rest;
  std::optional<std::int64_t> before = FramesRun(player, rest.output);
  while (true) {
    rest.output += ReadFor(player, 500);
    const std::optional<std::int64_t> now = FramesRun(player, rest.output);
    if (!before || !now) return std::nullopt;
    if (*now == *before) break;
    if (deadline.hasExpired()) return std::nullopt;
    before = now;
  }
  const std::optional<double> busy = ProcessorSeconds(player.processId());
  rest.output += ReadFor(player, span);
  const std::optional<double> busyAfter = ProcessorSeconds(player.processId());
  const std::optional<std::int64_t> after = FramesRun(player, rest.output);
  if (!busy || !busyAfter || !after) return std::nullopt;
  rest.frames = *after - *before;
  rest.coreShare = (*busyAfter - *busy) / (span / 1000.0);
  return rest;
}

}  // namespace VostDigital
