// What the sanitizers cannot judge in the libraries under the text layout. Linked into every
// test program.

#define TESSARINE_SANITIZER_HOOK extern "C" __attribute__((visibility("default"))) const char*

// Fontconfig keeps part of its parsed configuration in a form that the leak checker cannot follow,
// and frees it only when the whole library is ended, which no user of it may safely do while
// cairo holds its fonts.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker asks for this name
TESSARINE_SANITIZER_HOOK __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

// GLib, GObject, HarfBuzz, fontconfig and Pango reuse memory and publish their caches through
// atomic operations of their own, and the face locks that Pango and fontconfig share look misused
// when a thread's font map ends; the race checker sees none of their order, as they are not built
// for it.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the race checker asks for this name
TESSARINE_SANITIZER_HOOK __tsan_default_suppressions() {
    return "called_from_lib:libglib-2.0.so\n"
           "called_from_lib:libharfbuzz.so\n"
           "called_from_lib:libfontconfig.so\n"
           "called_from_lib:libpangoft2-1.0.so\n"
           "called_from_lib:libpango-1.0.so\n"
           "mutex:libpangoft2-1.0.so\n"
           "mutex:libpangocairo-1.0.so\n"
           "mutex:libgobject-2.0.so\n"
           "mutex:libglib-2.0.so\n"
           "deadlock:libgobject-2.0.so\n";
}
