// Qt's web engine frees some of its own objects by a base that is smaller than the object, which
// the address sanitizer would take for a fault of ours. It is checked in every other program.

// NOLINTNEXTLINE: the sanitizer looks this name up.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
