// Chromium inside Qt WebEngine is not built for the sanitizers: it deletes some of its objects
// through a base class of another size, and its threads and the fonts it loads keep memory to
// the end of the process. Only those findings are left out for the browser's tests; our own
// code is checked as everywhere else, leaks included.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngineCore.so\n"
           "leak:libfontconfig.so\n";
}
