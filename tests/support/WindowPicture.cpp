/*
 * Copies a rectangle of an X11 window into a picture and measures how far two pictures differ, so
 * that a test can compare what is on screen with what was drawn.
 */
#include "support/WindowPicture.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace test {

engine::Picture WindowPicture(SDL_Window* window, const engine::Rect& rect) {
    const engine::PixelSize corner = rect.Min();
    const engine::PixelSize size = rect.Size();
    const int width = size.x;
    const int height = size.y;
    SDL_SysWMinfo info;
    // SDL reads the version from the structure to learn its layout, so it must be filled in before
    // the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        throw std::runtime_error("not a window of X11");
    }
    XImage* image =
        XGetImage(info.info.x11.display, info.info.x11.window, corner.x, corner.y, width, height, AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("cannot read the window");
    engine::Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // Takes red from bits 16 to 23, green from 8 to 15 and blue from the lowest eight:
            // 0x336699 gives 0x33, 0x66 and 0x99. Alpha is set to opaque.
            picture.Pixels()[static_cast<std::size_t>(y * width + x)] = {static_cast<std::uint8_t>(pixel >> 16),
                                                                         static_cast<std::uint8_t>(pixel >> 8),
                                                                         static_cast<std::uint8_t>(pixel), 255};
        }
    }
    XDestroyImage(image);
    return picture;
}

int LargestDifference(const engine::Picture& a, const engine::Picture& b) {
    // One more than two 8-bit channels can differ, so pictures of unequal size exceed any real
    // difference.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return 256;
    int largest = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
        const engine::Color32 x = a.Pixels()[i];
        const engine::Color32 y = b.Pixels()[i];
        // Alpha is not compared. The result is the worst single channel, not a sum: differences of
        // 3, 7 and 2 give 7.
        largest = std::max({largest, std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)});
    }
    return largest;
}

}  // namespace test
