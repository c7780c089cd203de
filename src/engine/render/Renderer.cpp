#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/Device.h"
#include "engine/render/DrawList.h"
#include "engine/render/RasterCache.h"
#include "engine/render/RasterWorkers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

namespace engine {

namespace {

// Drawing a region costs about its share of drawing the whole picture, so the whole is drawn only when the region
// leaves little of it out.
constexpr float kMostOfThePicture = 0.9f;

// Graphics at the bottom of the picture that stay the same for this long are drawn once, into an underlay, and copied
// from there; below this many it is not worth its memory.
constexpr int kSettledFrames = 30;
constexpr std::size_t kFewestSettled = 2;

// How many items at the start of both lists are drawn alike.
std::size_t SameStart(const std::vector<DrawnItem>& a, const std::vector<DrawnItem>& b) {
    return static_cast<std::size_t>(std::ranges::mismatch(a, b).in1 - a.begin());
}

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
    FollowUnderlay(region.has_value());
    const bool shown = device_->Show(drawList_->Result(), area_, region ? &*region : nullptr);
    pixelsDrawn_ += region ? region->Area() : wholeArea;
    shown_ = drawn;
    shownRevision_ = scene::Revision();
    // A still scene is drawn again all the same.
    if (!shown) shownRevision_.reset();
}

// Pixels drawn from the underlay are those that the same items, drawn alike in the same order from the bottom up, give.
// It is drawn in a frame that draws only part of the picture, so that no frame draws the whole picture twice.
void Renderer::FollowUnderlay(bool inPart) {
    const std::vector<DrawnItem>& drawn = drawList_->Drawn();
    if (!underlay_.empty() && SameStart(underlay_, drawn) < underlay_.size()) {
        underlay_.clear();
        device_->DropUnderlay();
    }
    const std::size_t unchanged = shownRevision_ ? SameStart(shown_, drawn) : 0;
    settledCount_ = settledFrames_ == 0 ? unchanged : std::min(settledCount_, unchanged);
    settledFrames_ = settledCount_ >= kFewestSettled ? settledFrames_ + 1 : 0;
    if (!inPart || !underlay_.empty() || settledFrames_ < kSettledFrames || settledCount_ >= drawn.size()) return;
    device_->KeepUnderlay(drawList_->Result(), area_, drawList_->Ends()[settledCount_ - 1]);
    underlay_.assign(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(settledCount_));
}

void Renderer::Invalidate() {
    shownRevision_.reset();
    underlay_.clear();
    settledFrames_ = 0;
    if (device_) device_->DropUnderlay();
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
