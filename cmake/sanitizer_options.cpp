// Linked into every program of a sanitized build.

extern "C" {

/// The graphics driver keeps a few kilobytes for good. While it stays loaded they are still reachable, and what is left
/// can be told by its library's name.
int dlclose(void*) { return 0; }

const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";  // SDL opens the desktop's message bus, which keeps its tables for good
}
const char* __lsan_default_options() { return "print_suppressions=0"; }
/// The sanitizer guesses where a loaded library's thread-local storage lies. At some addresses it guesses wrongly, and
/// the leak check then crashes.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
}
