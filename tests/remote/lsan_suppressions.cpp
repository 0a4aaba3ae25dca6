// Leaks the desktop tests must not be blamed for: the font library keeps
// its caches for the life of the process and never frees them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
