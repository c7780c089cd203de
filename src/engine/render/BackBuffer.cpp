#include "engine/render/BackBuffer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <string_view>

namespace engine {

namespace {

bool HasExtension(EGLDisplay display, std::string_view name) {
    const char* list = eglQueryString(display, EGL_EXTENSIONS);
    for (std::string_view rest = list ? list : ""; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

}  // namespace

BackBuffer BackBuffer::OfCurrentWindow() {
    BackBuffer buffer;
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return buffer;
    buffer.display_ = display;
    buffer.surface_ = surface;
    buffer.canTellAge_ = HasExtension(display, "EGL_EXT_buffer_age");
    if (!buffer.canTellAge_ && eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED)) {
        EGLint behaviour = 0;
        buffer.kept_ =
            eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
    }
    return buffer;
}

int BackBuffer::Age() const {
    if (kept_) return 1;
    EGLint age = 0;
    if (!canTellAge_ || !eglQuerySurface(display_, surface_, EGL_BUFFER_AGE_EXT, &age)) return 0;
    return age;
}

}  // namespace engine
