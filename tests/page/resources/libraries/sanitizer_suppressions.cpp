// What the leak checker cannot judge in the libraries under the text layout, which the label
// bitmap's text goes through.

// Fontconfig keeps part of its parsed configuration in a form that the leak checker cannot follow,
// and frees it only when the whole library is ended.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
