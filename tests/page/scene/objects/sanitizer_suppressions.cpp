// What the leak checker cannot judge in the libraries under the text layout. Weak, so that a
// program that another folder of tests also gives these hooks keeps one of them.

#define TESSARINE_SANITIZER_HOOK extern "C" __attribute__((weak, visibility("default"))) const char*

// Fontconfig keeps part of its parsed configuration in a form that the leak checker cannot follow,
// and frees it only when the whole library is ended, which no user of it may safely do while
// cairo holds its fonts.
TESSARINE_SANITIZER_HOOK __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
