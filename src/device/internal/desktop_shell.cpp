/*
 * Passes addresses and files to the desktop's own programs, shows a count in the window's title
 * and ends the program. Both OpenAddress and Share end in HandToDesktop, but only OpenAddress,
 * whose text may come from a page, filters what it is given.
 */
#include "device/internal/desktop_shell.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QUrl>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/graphics/stage.h"

namespace VostDigital {
namespace {

// The address is left out of the log: it may carry a token.
void HandToDesktop(const QUrl& url) {
  if (QDesktopServices::openUrl(url)) return;
  Log::Warning("No program opens \"{}\" addresses.", url.scheme().toStdString());
}

}  // namespace

void DesktopShell::OpenAddress(const std::string& address) {
  const QString text = QString::fromStdString(address).trimmed();
  // Authors write "example.com/meeting", which the desktop would take for a file.
  const QUrl url = QUrl(text).isRelative() ? QUrl::fromUserInput(text) : QUrl(text);
  // Checked after the conversion, because fromUserInput can itself turn a path into a file
  // address.
  if (!url.isValid() || url.isRelative() || url.isLocalFile()) {
    return Log::Warning("Will not open an address that is malformed or names a local file.");
  }
  HandToDesktop(url);
}

void DesktopShell::Share(const SharedFiles& files) {
  for (const std::string& path : files.paths) {
    // Goes past OpenAddress, which turns local files away.
    HandToDesktop(QUrl::fromLocalFile(QString::fromStdString(path)));
  }
}

void DesktopShell::SetBadge(int count) {
  QQuickWindow& window = Service<Stage>().window();
  // The old count goes first, or counts would pile up: with 5, "(3) Lessons" becomes "(5)
  // Lessons", and with 0 just "Lessons".
  QString title = window.title().remove(QRegularExpression(R"(^\(\d+\) )"));
  if (title.isEmpty()) title = QGuiApplication::applicationDisplayName();
  window.setTitle(count > 0 ? QString("(%1) ").arg(count) + title : title);
}

void DesktopShell::Quit() {
  // Queued, so the caller finishes its work before the event loop handles the quit.
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                            Qt::QueuedConnection);
}

}  // namespace VostDigital
