/*
 * Works out how much of the last frame the back buffer still holds and, under GLX, shows a frame
 * by copying its changed parts. OfCurrentWindow picks the means once; then Age is to be called
 * before a frame is drawn and CopyToWindow after it. The two share what is known of the buffer's
 * size, which a swap makes unknown again. A failed copy is reported later by the X error handler,
 * through a flag that both of them read and clear.
 */
#include "engine/render/BackBuffer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string_view>

namespace engine {

namespace {

// The request of the shared-memory extension that puts a picture into a window.
constexpr int kShmPutImage = 3;

int shmOpcode = -1;
int (*previousErrorHandler)(Display*, XErrorEvent*) = nullptr;
// X errors arrive some time after the call that caused them, so a failure is left here for the
// next Age or CopyToWindow to find.
std::atomic<bool> copyFailed = false;

// Takes only a copy's put that reached beyond the driver's buffer; the rest go to the handler there was before.
int OnXError(Display* display, XErrorEvent* error) {
    if (error->request_code == shmOpcode && error->minor_code == kShmPutImage && error->error_code == BadValue) {
        copyFailed = true;
        return 0;
    }
    return previousErrorHandler ? previousErrorHandler(display, error) : 0;
}

void TakeFailedCopies(Display* display) {
    static std::once_flag once;
    // The handler belongs to the whole process. Installed twice, it would become its own
    // predecessor and call itself without end.
    std::call_once(once, [display] {
        int event = 0;
        int error = 0;
        if (!XQueryExtension(display, "MIT-SHM", &shmOpcode, &event, &error)) return;
        previousErrorHandler = XSetErrorHandler(OnXError);
    });
}

// Compares whole names, so one that merely begins with the name sought does not match. A null list
// counts as empty.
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
        const auto copy = glXGetProcAddress(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA"));
        // GLX may return an address even for a function the driver lacks, so the extension must be
        // listed as well.
        if (!InList(glXQueryExtensionsString(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer") || !copy) {
            return buffer;
        }
        buffer.kind_ = Kind::GlxCopies;
        buffer.display_ = display;
        buffer.window_ = glXGetCurrentDrawable();
        buffer.copySubBuffer_ = reinterpret_cast<decltype(copySubBuffer_)>(copy);
        TakeFailedCopies(display);
        return buffer;
    }
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return buffer;
    buffer.display_ = display;
    buffer.surface_ = surface;
    EGLint behaviour = 0;
    if (InList(eglQueryString(display, EGL_EXTENSIONS), "EGL_EXT_buffer_age")) {
        // The surface may not take the request, so the behaviour is read back before the buffer is
        // relied on to keep its pixels.
        buffer.kind_ = Kind::EglTellsAge;
    } else if (eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
               eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED) {
        buffer.kind_ = Kind::EglKeeps;
    }
    return buffer;
}

int BackBuffer::Age() {
    switch (kind_) {
        case Kind::GlxCopies:
            if (copyFailed.exchange(false)) mustSwap_ = true;
            if (mustSwap_) bufferSize_.reset();
            sizeBefore_.reset();
            // Measured only in the frame after a swap. The first frame is swapped, the second is
            // measured here and drawn whole, and once CopyToWindow has confirmed its size the
            // third gets age 1.
            if (!bufferSize_ && !mustSwap_) sizeBefore_ = WindowSize();
            return bufferSize_ ? 1 : 0;
        case Kind::EglKeeps: return 1;
        case Kind::EglTellsAge: {
            EGLint age = 0;
            return eglQuerySurface(display_, surface_, EGL_BUFFER_AGE_EXT, &age) ? age : 0;
        }
        case Kind::Unknown: break;
    }
    return 0;
}

bool BackBuffer::CopyToWindow(const std::vector<Rect>& rects, PixelSize frameSize) {
    if (kind_ != Kind::GlxCopies) return false;
    // The error may have come in since Age looked.
    if (copyFailed.exchange(false)) mustSwap_ = true;
    // The driver sized its buffer while the frame was drawn, to the window as it was then.
    if (!mustSwap_ && !bufferSize_ && sizeBefore_ == frameSize && WindowSize() == frameSize) bufferSize_ = frameSize;
    // An unknown size equals no frame size, so it leads here too. The caller swaps on false, which
    // is why mustSwap_ is cleared: the next Age may measure again.
    if (mustSwap_ || bufferSize_ != frameSize) {
        mustSwap_ = false;
        bufferSize_.reset();
        return false;
    }
    // GLX counts from the bottom left.
    const Rect frame = Rect::FromCorners({0, 0}, frameSize);
    for (const Rect& rect : rects) {
        // A part outside the frame would reach beyond the buffer and raise the X error.
        const Rect within = rect.Intersection(frame);
        if (within.IsEmpty()) continue;
        const PixelSize corner = within.Min();
        const PixelSize size = within.Size();
        // In a frame 600 high, a rectangle 20 high at 10 from the top starts at 570 from the
        // bottom.
        copySubBuffer_(display_, window_, corner.x, frameSize.y - corner.y - size.y, size.x, size.y);
    }
    return true;
}

PixelSize BackBuffer::WindowSize() const {
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    if (!XGetGeometry(static_cast<Display*>(display_), window_, &root, &x, &y, &width, &height, &border, &depth)) {
        // Zero matches no frame that has pixels, so such a frame is swapped.
        return PixelSize(0);
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace engine
