#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Atlas.h"
#include "engine/render/BackBuffer.h"
#include "engine/render/Damage.h"
#include "engine/render/Painting.h"

struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// SDL's video, one window, its renderer and the real textures. Failures throw std::runtime_error.
class Device {
public:
    // The window's size in points is handed to beforeOpening, which runs while there is no window yet.
    static std::unique_ptr<Device> OnDisplay(const std::string& title, PixelSize size, bool fitToDisplay,
                                             const std::function<void(PixelSize)>& beforeOpening = {});
    static std::unique_ptr<Device> Offscreen();

    SDL_Window* Window() const { return window_.get(); }
    // In pixels, of which a high-density display has more than the window has points.
    PixelSize OutputSize() const;

    // How many frames old the picture is that Show draws onto, 0 when it is unknown: then Show must draw it whole.
    // Out of sight the picture is kept by the device, and has the area's size.
    int PictureAge(const Rect& area);
    // Draws the geometry into the window, with its origin at the area's corner, and shows it. With a region only that
    // part of the area is drawn again, onto the picture as it was; otherwise the whole window. False when the window
    // may not show the frame as drawn, as when its size changed meanwhile: the next frame must be drawn, whole.
    bool Show(const Geometry& geometry, const Rect& area, const DamageRegion* region = nullptr);
    // Draws the geometry's batches up to `end` into a picture of the area's size that lasts, the underlay. While it is
    // kept, Show copies it in place of drawing those batches.
    void KeepUnderlay(const Geometry& geometry, const Rect& area, Geometry::Position end);
    void DropUnderlay();
    // What Show drew out of sight.
    Picture ShownPicture();
    Picture DrawToPicture(const Geometry& geometry, PixelSize size);

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Device() = default;
    void Open(const std::string& title, PixelSize size, bool visible);
    // The part of the geometry drawn: all of it, or what lies beyond an underlay, or up to where an underlay ends.
    struct Part {
        Geometry::Position from;
        std::optional<Geometry::Position> to;
        SDL_Texture* underlay = nullptr;
    };

    void Draw(const Geometry& geometry, const Rect& area, const DamageRegion* region, const Part& part);
    bool ShowInWindow(const Rect& area, const DamageRegion* region);
    void DrawBatches(const Geometry& geometry, const SDL_Vertex* vertices, const Rect& within, bool cull,
                     const Part& part);
    Part Beyond() const;
    // A texture to draw into, null when there is none to be had.
    Owned<SDL_Texture> NewTarget(PixelSize size);
    Picture Read(PixelSize size);
    SDL_Texture* Upload(Texture& texture);

    Video video_;
    Owned<SDL_Window> window_{nullptr, nullptr};
    Owned<SDL_Renderer> renderer_{nullptr, nullptr};
    std::map<std::weak_ptr<Texture>, Owned<SDL_Texture>, std::owner_less<>> textures_;
    BackBuffer backBuffer_;
    // Out of sight, what Show draws onto.
    Owned<SDL_Texture> shown_{nullptr, nullptr};
    PixelSize shownSize_{0};
    Owned<SDL_Texture> underlay_{nullptr, nullptr};
    PixelSize underlaySize_{0};
    Geometry::Position underlayEnd_;
    // SDL's software renderer, the last resort, blends straight colours only.
    bool premultiplied_ = true;
    bool visible_ = false;
};

}  // namespace engine
