#include <string_view>

#include <QApplication>

#include <gmock/gmock.h>

// NOLINTBEGIN: the sanitizers look these names up.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1\nleak:libfontconfig\nleak:libGLX_mesa\nleak:_dri.so\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
// Libraries stay loaded, or the graphics driver's own globals would count as leaks.
extern "C" int dlclose(void*) noexcept { return 0; }
// NOLINTEND

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  // Only the tests that look at pixels need a display.
  const bool drawn = std::string_view(argv[0]).ends_with("window_tests");
  qputenv("QT_QPA_PLATFORM", drawn ? "xcb" : "offscreen");
  const QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
