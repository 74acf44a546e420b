#pragma once

#include <string>

#include <QDeadlineTimer>
#include <QProcess>

namespace VostDigital {

// What a debug build logs as the home page opens.
inline constexpr const char* kHome = "OnSceneLoaded: templates/home";

// All that `process` writes until `piece`, or until a minute has passed.
inline std::string ReadUntil(QProcess& process, const char* piece) {
  const QDeadlineTimer deadline(60'000);
  QByteArray output;
  while (!output.contains(piece) && !deadline.hasExpired() &&
         process.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
    output += process.readAll();
  }
  return output.toStdString();
}

// All that `process` writes within that many milliseconds.
inline std::string ReadFor(QProcess& process, int milliseconds) {
  const QDeadlineTimer deadline(milliseconds);
  QByteArray output;
  while (!deadline.hasExpired() &&
         process.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
    output += process.readAll();
  }
  return output.toStdString();
}

}  // namespace VostDigital
