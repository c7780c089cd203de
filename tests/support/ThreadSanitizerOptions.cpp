// Pango starts threads of its own to load the font configuration and to match fonts, and hands their results back
// through glib's locks, which are built on futexes that ThreadSanitizer does not see; fontconfig publishes its tables
// with atomics in the same uninstrumented way. Every access that those libraries make through the sanitizer's
// interceptors (strcmp, memcpy, malloc) would then look unordered. These accesses are left to the libraries, which
// are not built for the sanitizer anyway; our own code, all of it instrumented, is checked in full. The font libraries
// are kept to one thread at a time by FontUse, which a test holds against the raster workers.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
// The sanitizer asks for this by name.
extern "C" const char* __tsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "ignore_noninstrumented_modules=1";
}
#endif
#endif
