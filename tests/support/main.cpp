#include <string_view>

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  // Only the tests that look at pixels need a display.
  const bool drawn = std::string_view(argv[0]).ends_with("window_tests");
  qputenv("QT_QPA_PLATFORM", drawn ? "xcb" : "offscreen");
  // Qt's web engine draws with the window's context, and is loaded by the first web view.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  const QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
