// Fontconfig keeps part of its parsed configuration in a form that the leak checker cannot follow,
// and frees it only when the whole library is ended, which no user of it may safely do while
// cairo holds its fonts.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
