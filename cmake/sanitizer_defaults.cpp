// Linked into every program of a sanitizer build: what the system's libraries leak is not ours.

// NOLINTBEGIN: the sanitizers look these names up.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1\nleak:libfontconfig\nleak:libGLX_mesa\nleak:_dri.so\n"
         "leak:QOpenGLContextPrivate::setCurrentContext\n"
         // Qt 6.4's PDF reader keeps what it read of a document that it could not load.
         "leak:QPdfDocumentPrivate::initiateAsyncLoadWithTotalSizeKnown\n"
         // The web engine leaves its browser to the end of the process.
         "leak:libQt6WebEngineCore\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
// Libraries stay loaded, or the graphics driver's own globals would count as leaks.
extern "C" int dlclose(void*) noexcept { return 0; }
// NOLINTEND
