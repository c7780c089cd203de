#include "engine/text/FontUse.h"

#include <glib-object.h>

namespace engine {

namespace {

// One for the process, as the libraries' caches are, and outliving every run: a raster worker may still be drawing
// while a run ends. It holds no state of its own.
std::recursive_mutex& LibraryMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

}  // namespace

FontUse::FontUse() : lock_(LibraryMutex()) {}

void ReleaseFontObject(void* object) {
    const FontUse use;
    g_object_unref(object);
}

}  // namespace engine
