#include "engine/render/Renderer.h"

#include <SDL.h>

#include "engine/render/Device.h"
#include "engine/render/DrawList.h"
#include "engine/render/RasterCache.h"
#include "engine/render/RasterWorkers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

namespace engine {

namespace {

// Beyond this share of the picture, drawing it whole costs no more than drawing the region.
constexpr float kMostOfThePicture = 0.5f;

// The largest centred area of that aspect. A bar of a pixel or so, left by rounding, is not worth having.
Rect Letterbox(Vec2 window, float aspect) {
    Vec2 size = glm::min(window, glm::round(Vec2(window.y * aspect, window.x / aspect)));
    if (glm::distance(size, window) <= 2) size = window;
    const Vec2 corner = glm::floor((window - size) / 2.f);
    return Rect::FromCorners(corner, corner + size);
}

}  // namespace

Renderer::Renderer() : drawList_(std::make_unique<DrawList>()) {}

Renderer::~Renderer() = default;

void Renderer::OpenWindow(const WindowOptions& options, const std::function<void()>& meanwhile) {
    hasWindow_ = false;
    device_.reset();
    aspect_ = static_cast<float>(options.width) / options.height;
    // A window has as many pixels as points, unless the display is of high density.
    const auto beforeOpening = [&](PixelSize points) {
        const Rect area = Letterbox(points, aspect_);
        Screen::SetSize(static_cast<int>(area.width), static_cast<int>(area.height));
        if (meanwhile) meanwhile();
    };
    device_ = Device::OnDisplay(options.title, {options.width, options.height}, options.fitToDisplay, beforeOpening);
    hasWindow_ = true;
    ResetTextures();
    FollowWindow();
}

SDL_Window* Renderer::Window() const {
    return hasWindow_ ? device_->Window() : nullptr;
}

void Renderer::SetIcon(const Picture& icon) {
    if (!hasWindow_) return;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(icon.Pixels().data()), icon.Width(), icon.Height(), 32,
                                           icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(Window(), surface);
    SDL_FreeSurface(surface);
}

void Renderer::FollowWindow() {
    if (!hasWindow_) return;
    PixelSize points(0);
    SDL_GetWindowSize(Window(), &points.x, &points.y);
    const Vec2 pixels = device_->OutputSize();
    const Rect area = Letterbox(pixels, aspect_);
    if (area.IsEmpty()) return;
    pixelsPerPoint_ = pixels / Vec2(points);
    if (area == area_ && pixels == windowPixels_) return;
    area_ = area;
    windowPixels_ = pixels;
    Screen::SetSize(static_cast<int>(area.width), static_cast<int>(area.height));
    Invalidate();
}

Vec2 Renderer::ToPicturePixels(Vec2 windowPoint) const {
    return windowPoint * pixelsPerPoint_ - area_.Min();
}

void Renderer::Anticipate() {
    drawList_->Build(DrawList::Quality::Live);
}

bool Renderer::Prepare() {
    if ((!hasWindow_ && !outOfSight_) || (shownRevision_ == scene::Revision() && !drawList_->HasDrafts())) return false;
    drawList_->Build(DrawList::Quality::Live);
    if (!shownRevision_) {
        // There is no earlier picture to stand in for what is missing.
        PerRun<RasterWorkers>().AwaitAll();
        drawList_->Build(DrawList::Quality::Live);
    }
    return true;
}

void Renderer::Show() {
    const std::vector<DrawnItem>& drawn = drawList_->Drawn();
    damage_.Note(shownRevision_ ? std::optional(Changes(shown_, drawn)) : std::nullopt);
    std::optional<DamageRegion> region = damage_.Since(device_->PictureAge(area_));
    const float wholeArea = area_.width * area_.height;
    if (region && region->Area() > kMostOfThePicture * wholeArea) region.reset();
    device_->Show(drawList_->Result(), area_, region ? &*region : nullptr);
    pixelsDrawn_ += region ? region->Area() : wholeArea;
    shown_ = drawn;
    shownRevision_ = scene::Revision();
}

void Renderer::Invalidate() {
    shownRevision_.reset();
}

void Renderer::ResetTextures() {
    PerRun<RasterCache>().Reset();
    Invalidate();
}

void Renderer::ShowOutOfSight() {
    if (hasWindow_) return;
    if (!device_) device_ = Device::Offscreen();
    outOfSight_ = true;
    area_ = Rect::FromCorners({0, 0}, Vec2(Screen::Width(), Screen::Height()));
    Invalidate();
}

Picture Renderer::ShownPicture() {
    return device_->ShownPicture();
}

Picture Renderer::RedrawnPicture() {
    return device_->DrawToPicture(drawList_->Result(), area_.Size());
}

Picture Renderer::Capture() {
    if (!device_) device_ = Device::Offscreen();
    Invalidate();
    drawList_->Build(DrawList::Quality::Sharp);
    return device_->DrawToPicture(drawList_->Result(), {Screen::Width(), Screen::Height()});
}

}  // namespace engine
