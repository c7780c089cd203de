#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Atlas.h"
#include "engine/render/Painting.h"

struct SDL_Renderer;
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

    // Fills the window, with the geometry's origin at the area's corner.
    void Show(const Geometry& geometry, const Rect& area);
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
    void Draw(const Geometry& geometry, const Rect& area);
    SDL_Texture* Upload(Texture& texture);

    Video video_;
    Owned<SDL_Window> window_{nullptr, nullptr};
    Owned<SDL_Renderer> renderer_{nullptr, nullptr};
    std::map<std::weak_ptr<Texture>, Owned<SDL_Texture>, std::owner_less<>> textures_;
    // SDL's software renderer, the last resort, blends straight colours only.
    bool premultiplied_ = true;
};

}  // namespace engine
