#pragma once

#include <string>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace VostDigital {

// An X server of the test's own, so that no other test's window takes the pointer or the keys, and
// xdotool to give the programs on it real input, as a keyboard and a mouse would.
class OwnDisplay {
 public:
  struct ToolRun {
    bool succeeded = false;
    std::string output, errors;
  };

  // What runs on it keeps its runtime files in `runtimeFolder`. `screen` is as Xvfb takes it.
  explicit OwnDisplay(const std::string& runtimeFolder, const char* screen = "600x1000x24") {
    server_.setProcessChannelMode(QProcess::SeparateChannels);
    server_.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", screen});
    while (!server_.canReadLine() && server_.waitForReadyRead(60'000)) {
    }
    const QString number = QString::fromUtf8(server_.readLine()).trimmed();
    started_ = !number.isEmpty();
    environment_.insert("DISPLAY", ':' + number);
    environment_.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtimeFolder));
    // A test program draws offscreen, and passes that on unless told otherwise.
    environment_.insert("QT_QPA_PLATFORM", "xcb");
  }
  ~OwnDisplay() {
    server_.terminate();
    server_.waitForFinished(60'000);
  }
  OwnDisplay(const OwnDisplay&) = delete;
  OwnDisplay& operator=(const OwnDisplay&) = delete;

  bool started() const { return started_; }
  // For the programs that are to show their windows on it.
  const QProcessEnvironment& environment() const { return environment_; }

  // It did not succeed when it failed or ran longer than `limit` milliseconds.
  ToolRun Xdo(const QStringList& arguments, int limit = 60'000) const {
    QProcess tool;
    tool.setProcessEnvironment(environment_);
    tool.start("xdotool", arguments);
    ToolRun run;
    run.succeeded = tool.waitForFinished(limit) && tool.exitStatus() == QProcess::NormalExit &&
                    tool.exitCode() == 0;
    run.output = tool.readAllStandardOutput().trimmed().toStdString();
    run.errors = tool.readAllStandardError().toStdString();
    return run;
  }

 private:
  QProcess server_;
  QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
  bool started_ = false;
};

}  // namespace VostDigital
