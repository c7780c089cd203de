#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "engine/render/Damage.h"
#include "engine/render/Picture.h"

struct SDL_Window;

namespace engine {

class Device;
class DrawList;

struct WindowOptions {
    std::string title;
    // In the desktop's points. It fixes the picture's aspect: a window of another shape gets side bars.
    int width = 540;
    int height = 960;
    // Makes the window as large as suits the display, keeping the aspect. One that is too large is always made smaller.
    bool fitToDisplay = false;
};

// Draws the scene, into a window or out of sight. The renderer of a run is `PerRun<Renderer>()`.
class Renderer {
public:
    Renderer();
    ~Renderer();

    // Starts SDL's video, shows a resizable window and sets the Screen's size to the picture's pixels. Throws
    // std::runtime_error with a line for the user when there is no display. Making the window takes long, so
    // `meanwhile` runs just before, with the Screen at the size it will most likely have: there it can Anticipate.
    void OpenWindow(const WindowOptions& options, const std::function<void()>& meanwhile = {});
    // Null until a window is open.
    SDL_Window* Window() const;
    void SetIcon(const Picture& icon);

    // Gives the Screen the window's present size. Call it before each frame's input.
    void FollowWindow();
    // From the coordinates of SDL's mouse events to the Screen's pixels; the side bars lie outside the Screen.
    Vec2 ToPicturePixels(Vec2 windowPoint) const;

    // Builds a draw list that is not shown, so that the raster workers start on what the next picture needs.
    void Anticipate();
    // Builds the draw list unless the window shows the scene already, and tells whether there is something to Show.
    bool Prepare();
    // Draws again what changed since the picture that the window's back buffer holds, or all when that is unknown,
    // when most of the picture changed, or after Invalidate.
    void Show();
    // The window lost what it showed (it was uncovered), so that the next Present draws.
    void Invalidate();
    // The graphics device lost its textures.
    void ResetTextures();

    // The scene as it is now, at the Screen's size. Without a window it is drawn out of sight, and needs no display.
    Picture Capture();

    // Without a window, makes Prepare and Show draw frames as into one, onto a picture out of sight that lasts.
    void ShowOutOfSight();
    // That picture as Show left it, and the same frame drawn whole. They must look the same.
    Picture ShownPicture();
    Picture RedrawnPicture();

    // How many pixels of the picture Show has drawn, all frames together.
    double PixelsDrawn() const { return pixelsDrawn_; }

private:
    void FollowUnderlay(bool inPart);

    std::unique_ptr<Device> device_;
    std::unique_ptr<DrawList> drawList_;
    bool hasWindow_ = false;
    bool outOfSight_ = false;
    float aspect_ = 1;
    // Where the picture lies in the window, in pixels.
    Rect area_;
    Vec2 pixelsPerPoint_{1};
    // A new size leaves the window's pixels unknown.
    Vec2 windowPixels_{0};
    std::optional<std::uint64_t> shownRevision_;
    std::vector<DrawnItem> shown_;
    DamageHistory damage_;
    // The graphics at the bottom of the picture that the device keeps drawn as its underlay, and how many have stayed
    // the same there for how many frames.
    std::vector<DrawnItem> underlay_;
    std::size_t settledCount_ = 0;
    int settledFrames_ = 0;
    double pixelsDrawn_ = 0;
};

inline Picture CaptureScreen() {
    return PerRun<Renderer>().Capture();
}

}  // namespace engine
