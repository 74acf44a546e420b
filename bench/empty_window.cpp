// The baseline of the player's start: an empty Qt Quick window on the same driver, which stays open
// until it is stopped.

#include <QGuiApplication>
#include <QQuickWindow>

int main(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  QQuickWindow window;
  window.resize(412, 892);
  window.setColor(Qt::white);
  window.show();
  return QGuiApplication::exec();
}
