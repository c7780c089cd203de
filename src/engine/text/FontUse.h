#pragma once

#include <mutex>

namespace engine {

// Pango, fontconfig, cairo's text and librsvg keep caches that the whole process shares: fonts, patterns, shaped faces.
// The main thread lays out and rasterises text while the raster workers draw pictures with words in them, so those
// libraries are entered by one thread at a time, and only while a FontUse is held. Whatever calls them takes one as a
// parameter or makes one; the context that text is shaped in is handed out by it alone.
class FontUse {
public:
    // Waits until no other thread is in the libraries. A thread that holds one already may make another.
    FontUse();
    FontUse(const FontUse&) = delete;
    FontUse& operator=(const FontUse&) = delete;
    ~FontUse() = default;

private:
    std::unique_lock<std::recursive_mutex> lock_;
};

// Drops a reference to one of the libraries' objects, as the deleter of a smart pointer, holding a FontUse meanwhile:
// the last reference to a layout or a font takes caches with it.
void ReleaseFontObject(void* object);

}  // namespace engine
