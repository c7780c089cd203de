#include "engine/render/BackBuffer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/glx.h>

#include <algorithm>
#include <string_view>

namespace engine {

namespace {

// Not in every version of the headers.
constexpr int kGlxBackBufferAge = 0x20F4;

bool InList(const char* list, std::string_view name) {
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
    if (glXGetCurrentContext()) {
        Display* display = glXGetCurrentDisplay();
        buffer.display_ = display;
        buffer.drawable_ = glXGetCurrentDrawable();
        const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
        const auto copy = glXGetProcAddress(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA"));
        if (InList(extensions, "GLX_MESA_copy_sub_buffer") && copy) {
            buffer.kind_ = Kind::GlxCopies;
            buffer.copySubBuffer_ = reinterpret_cast<decltype(copySubBuffer_)>(copy);
        } else if (InList(extensions, "GLX_EXT_buffer_age")) {
            buffer.kind_ = Kind::GlxTellsAge;
        }
        return buffer;
    }
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return buffer;
    buffer.display_ = display;
    buffer.surface_ = surface;
    EGLint behaviour = 0;
    if (InList(eglQueryString(display, EGL_EXTENSIONS), "EGL_EXT_buffer_age")) {
        buffer.kind_ = Kind::EglTellsAge;
    } else if (eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
               eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED) {
        buffer.kind_ = Kind::EglKeeps;
    }
    return buffer;
}

int BackBuffer::Age() const {
    switch (kind_) {
        case Kind::GlxCopies:
        case Kind::EglKeeps: return 1;
        case Kind::GlxTellsAge: {
            unsigned int age = 0;
            glXQueryDrawable(static_cast<Display*>(display_), drawable_, kGlxBackBufferAge, &age);
            return static_cast<int>(age);
        }
        case Kind::EglTellsAge: {
            EGLint age = 0;
            return eglQuerySurface(display_, surface_, EGL_BUFFER_AGE_EXT, &age) ? age : 0;
        }
        case Kind::Unknown: break;
    }
    return 0;
}

bool BackBuffer::CopyToWindow(const std::vector<Rect>& rects, int windowHeight) const {
    if (kind_ != Kind::GlxCopies) return false;
    // GLX counts from the bottom left.
    for (const Rect& rect : rects) {
        const glm::ivec2 corner = rect.Min();
        const glm::ivec2 size = rect.Size();
        copySubBuffer_(display_, drawable_, corner.x, windowHeight - corner.y - size.y, size.x, size.y);
    }
    return true;
}

}  // namespace engine
