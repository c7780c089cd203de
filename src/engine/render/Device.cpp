/*
 * Opens a window with its renderer, visible or hidden, and turns geometry into SDL draw calls. A
 * caller asks PictureAge how old the kept picture is, picks a region from the answer, and passes
 * geometry and region to Show, which draws through Draw and DrawBatches. A visible window is drawn
 * in its back buffer; out of sight the drawing goes to a texture that PictureAge makes, so that
 * call must come before Show. While an underlay is kept, Show copies it and starts after the
 * batches it holds.
 */
#include "engine/render/Device.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

#include "engine/core/Strings.h"

namespace engine {

namespace {

// Of the display's free area; the rest is for the title bar.
constexpr float kFittedShare = 0.92f;
// A window opened lower than this takes its own height as the minimum instead.
constexpr int kSmallestWindowHeight = 320;

// Draw hands ScreenVertex arrays to SDL through a reinterpret_cast, so both layouts must agree. A
// moved or resized field stops the build here instead of scrambling the picture.
static_assert(sizeof(ScreenVertex) == sizeof(SDL_Vertex) &&
              offsetof(ScreenVertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(ScreenVertex, uv) == offsetof(SDL_Vertex, tex_coord));

// SDL keeps only its latest error message, so call this right after the call that failed, before
// another one can replace it.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(Format("{0}: {1}", what, SDL_GetError()));
}

// The result is source + destination * (1 - source alpha), for colour and alpha alike. A source
// with alpha 0 is therefore simply added, which additive paintings rely on.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Storing into whole numbers cuts fractions off, so rectangles should already have their edges on
// whole pixels.
SDL_Rect ToSdl(const Rect& rect) {
    const PixelSize corner = rect.Min();
    const PixelSize size = rect.Size();
    return {corner.x, corner.y, size.x, size.y};
}

// Asked before SDL starts, whose search makes the Wayland library print a complaint of its own.
bool MayHaveDisplay() {
    // One of them is enough. SDL_VIDEODRIVER counts too, so a driver chosen in the environment is
    // tried even when there is no other sign of a display.
    constexpr std::array kSigns{"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"};
    return std::ranges::any_of(kSigns, [](const char* name) { return SDL_getenv(name) != nullptr; });
}

// Without a display SDL may fall back on a driver that shows nothing.
bool FellBackToNoDisplay() {
    // SDL's video must be running: before that the name is null, from which no string_view can be
    // made. A driver named in the environment was asked for, so it is not a fallback.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

// Keeps the proportions. With 1920 by 1080 free, 2000 by 1000 has room for a scale of min(0.96,
// 1.08) = 0.96, times 0.92, and becomes 1766 by 883. A size that fits stays as it is unless it may
// grow.
PixelSize FitOnDisplay(PixelSize size, bool mayGrow) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    const Vec2 room = Vec2(usable.w, usable.h) / Vec2(size);
    const float scale = std::min(room.x, room.y);
    if (!mayGrow && scale >= 1) return size;
    return glm::round(Vec2(size) * scale * kFittedShare);
}

}  // namespace

// SDL counts the starts of a subsystem. If this throws, the destructor does not run, so starts and
// quits stay paired.
Device::Video::Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display");
}

// The device declares its Video before the window, renderer and textures, so it is destroyed after
// them, when nothing needs SDL's video any more.
Device::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Device> Device::OnDisplay(const std::string& title, PixelSize size, bool fitToDisplay,
                                          const std::function<void(PixelSize)>& beforeOpening) {
    // The screensaver hint must be set before SDL's video starts, which happens when the Device is
    // made below.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    std::unique_ptr<Device> device(MayHaveDisplay() ? new Device : nullptr);
    if (!device || FellBackToNoDisplay()) throw std::runtime_error("no display to open a window on");
    size = FitOnDisplay(size, fitToDisplay);
    if (beforeOpening) beforeOpening(size);
    device->Open(title, size, true);
    // The minimum keeps the window's proportions: 1280 by 720 gives 320 * 1280 / 720 = 568 by 320.
    // Multiplying first keeps the whole-number division from losing the ratio.
    const int smallest = std::min(size.y, kSmallestWindowHeight);
    SDL_SetWindowMinimumSize(device->Window(), smallest * size.x / size.y, smallest);
    return device;
}

std::unique_ptr<Device> Device::Offscreen() {
    // Override priority wins even over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads SDL's events here, so an interrupt must not become one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<Device> device(new Device);
    // Hints hold for the whole process, so they are put back for a device opened later.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    // The hidden window only gives the renderer something to belong to; pictures are drawn into
    // textures of their own size.
    device->Open("", {16, 16}, false);
    return device;
}

void Device::Open(const std::string& title, PixelSize size, bool visible) {
    const Uint32 flags = visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    // Asking for OpenGL at once spares the window being made twice. A window whose back buffer lasts from frame to
    // frame lets a frame draw only what changed: on X11 GLX, which can copy the changed part into the window, is asked
    // first, then EGL, which can keep the buffer across a swap.
    const std::array<std::pair<Uint32, const char*>, 3> kinds{
        {{SDL_WINDOW_OPENGL, "0"}, {SDL_WINDOW_OPENGL, "1"}, {0, "0"}}};
    // Draw calls are queued and sent together, which is why ShowInWindow flushes before the back
    // buffer is copied.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    for (const auto& [kind, egl] : kinds) {
        // The renderer belongs to the window, so it goes first.
        renderer_.reset();
        window_.reset();
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, egl);
        window_ = {SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    flags | kind),
                   SDL_DestroyWindow};
        if (!window_) continue;
        renderer_ = {SDL_CreateRenderer(Window(), -1, visible ? SDL_RENDERER_PRESENTVSYNC : 0), SDL_DestroyRenderer};
        if (!renderer_) continue;
        if (!visible) break;
        backBuffer_ = BackBuffer::OfCurrentWindow();
        // A GLX window whose buffer does not last gives way to EGL, which is taken either way. The
        // kind without OpenGL is reached only when the EGL try gave no window or no renderer.
        if (backBuffer_.Lasts() || kind != SDL_WINDOW_OPENGL || SDL_strcmp(egl, "1") == 0) break;
    }
    SDL_ResetHint(SDL_HINT_VIDEO_X11_FORCE_EGL);
    if (!window_) Fail("cannot open a window");
    if (!renderer_) Fail("cannot draw");
    visible_ = visible;
    // When the renderer refuses this blend mode, Draw converts vertex colours and Upload converts
    // pixels to straight ones. This must be settled before the first upload, as a texture's format
    // depends on it.
    premultiplied_ = SDL_SetRenderDrawBlendMode(renderer_.get(), PremultipliedBlend()) == 0;
}

// SDL answers for the render target while one is set, so ask only when drawing is turned to the
// window.
PixelSize Device::OutputSize() const {
    PixelSize size(0);
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    return size;
}

int Device::PictureAge(const Rect& area) {
    if (visible_) return backBuffer_.Age();
    const PixelSize size = area.Size();
    // The texture holds what the last Show drew, hence an age of 1. Another size needs a new
    // texture with undefined content, hence 0 below.
    if (shown_ && shownSize_ == size) return 1;
    shown_ = NewTarget(size);
    if (!shown_) Fail("cannot draw out of sight");
    shownSize_ = size;
    return 0;
}

bool Device::Show(const Geometry& geometry, const Rect& area, const DamageRegion* region) {
    if (!shown_) {
        Draw(geometry, area, region, Beyond());
        return ShowInWindow(area, region);
    }
    if (SDL_SetRenderTarget(renderer_.get(), shown_.get()) != 0) Fail("cannot draw out of sight");
    // The texture has the area's size, so the geometry's origin lies at its corner and there are
    // no side bars.
    Draw(geometry, Rect::FromCorners({0, 0}, shownSize_), region, Beyond());
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    return true;
}

void Device::KeepUnderlay(const Geometry& geometry, const Rect& area, Geometry::Position end) {
    SDL_Renderer* renderer = renderer_.get();
    const PixelSize size = area.Size();
    // A texture of the right size is used again and simply drawn over.
    if (!underlay_ || underlaySize_ != size) {
        underlay_ = NewTarget(size);
        underlaySize_ = size;
        // Copied pixel for pixel, replacing what is there.
        if (underlay_) SDL_SetTextureBlendMode(underlay_.get(), SDL_BLENDMODE_NONE);
        if (underlay_) SDL_SetTextureScaleMode(underlay_.get(), SDL_ScaleModeNearest);
    }
    // Without a usable texture there is no underlay, and Show draws all batches itself.
    if (!underlay_ || SDL_SetRenderTarget(renderer, underlay_.get()) != 0) return DropUnderlay();
    // This part names no underlay, so the batches are drawn afresh from the first one.
    Draw(geometry, Rect::FromCorners({0, 0}, size), nullptr, {.to = end});
    SDL_SetRenderTarget(renderer, nullptr);
    // Beyond starts here, so the underlay suits only geometry that is the same up to this
    // position. The caller must renew or drop it when that changes.
    underlayEnd_ = end;
}

void Device::DropUnderlay() {
    underlay_.reset();
    underlaySize_ = PixelSize(0);
}

Device::Part Device::Beyond() const {
    if (!underlay_) return {};
    return {.from = underlayEnd_, .underlay = underlay_.get()};
}

bool Device::ShowInWindow(const Rect& area, const DamageRegion* region) {
    const PixelSize size = OutputSize();
    std::vector<Rect> rects{Rect::FromCorners({0, 0}, size)};
    if (region) {
        rects.clear();
        // Region rectangles count from the area's corner, the window's from its own. With the area
        // at x = 100, a rectangle from -1 to 10 is cut to 0 to 10 and becomes 100 to 110.
        for (const Rect& rect : region->Rectangles()) {
            const Rect within = rect.Intersection(Rect::FromCorners({0, 0}, area.Size()));
            if (!within.IsEmpty()) rects.push_back({within.x + area.x, within.y + area.y, within.width, within.height});
        }
    }
    SDL_RenderFlush(renderer_.get());
    // If the copy does not succeed, the buffer is swapped instead. For a buffer of the copying
    // kind the result is then false, so that the next frame is drawn whole.
    if (backBuffer_.CopyToWindow(rects, size)) return true;
    SDL_RenderPresent(renderer_.get());
    return !backBuffer_.Copies();
}

Picture Device::ShownPicture() {
    // The texture exists only after PictureAge was called on a device that is out of sight.
    if (!shown_ || SDL_SetRenderTarget(renderer_.get(), shown_.get()) != 0) Fail("nothing was drawn out of sight");
    Picture picture = Read(shownSize_);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    return picture;
}

Picture Device::DrawToPicture(const Geometry& geometry, PixelSize size) {
    SDL_Renderer* renderer = renderer_.get();
    // Destroying the target also turns the renderer back to the window.
    const Owned<SDL_Texture> target = NewTarget(size);
    if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) Fail("cannot capture the screen");
    // The empty part draws the whole geometry and leaves a kept underlay out of it.
    Draw(geometry, Rect::FromCorners({0, 0}, size), nullptr, {});
    return Read(size);
}

Device::Owned<SDL_Texture> Device::NewTarget(PixelSize size) {
    return {SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
            SDL_DestroyTexture};
}

Picture Device::Read(PixelSize size) {
    Picture picture(size.x, size.y);
    // Reads from whichever target is set, so callers set theirs first. The format puts the bytes
    // in the order of Color32's fields, four to a pixel.
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.Pixels().data(), size.x * 4) !=
        0) {
        Fail("cannot read the screen");
    }
    // Saved pictures are opaque, whatever alpha blending left in the target.
    for (Color32& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

// A region is drawn one rectangle at a time: cleared as the whole picture is, or given the underlay's pixels there,
// then each batch that reaches into it, clipped to it.
void Device::Draw(const Geometry& geometry, const Rect& area, const DamageRegion* region, const Part& part) {
    // Drops the SDL textures whose Texture is gone. The map orders its keys by owner, which still
    // works once they have expired.
    std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });
    // Uploads come before all drawing: changing a texture that queued draws use would make SDL
    // send those early.
    for (const Geometry::Batch& batch : geometry.batches) Upload(*batch.texture);

    std::vector<ScreenVertex> straight;
    if (!premultiplied_) {
        straight = geometry.vertices;
        for (ScreenVertex& vertex : straight) vertex.color = Unpremultiply(vertex.color);
    }
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>((premultiplied_ ? geometry.vertices : straight).data());

    SDL_Renderer* renderer = renderer_.get();
    const SDL_Rect viewport = ToSdl(area);
    // From here on coordinates, clips included, count from the area's corner.
    SDL_RenderSetViewport(renderer, &viewport);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // Clearing takes the side bars too.
    if (!region) SDL_RenderClear(renderer);
    const Rect whole = Rect::FromCorners({0, 0}, area.Size());
    for (const Rect& rect : region ? region->Rectangles() : std::vector<Rect>{whole}) {
        const Rect within = rect.Intersection(whole);
        if (within.IsEmpty()) continue;
        const SDL_Rect clip = ToSdl(within);
        SDL_RenderSetClipRect(renderer, &clip);
        if (part.underlay) {
            // The underlay has the area's size, so the same rectangle serves as source and
            // destination.
            SDL_RenderCopy(renderer, part.underlay, &clip, &clip);
        } else if (region) {
            // The colour is opaque black, so it covers the old pixels even when blended.
            SDL_RenderFillRect(renderer, &clip);
        }
        DrawBatches(geometry, vertices, within, region != nullptr, part);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

// Culling by the batches' bounds leaves out what the region does not reach.
void Device::DrawBatches(const Geometry& geometry, const SDL_Vertex* vertices, const Rect& within, bool cull,
                         const Part& part) {
    SDL_Renderer* renderer = renderer_.get();
    const Geometry::Position to = part.to.value_or(geometry.End());
    // From {2, 30} to {4, 12} draws batch 2 from index 30, batch 3 whole and the first 12 indices
    // of batch 4. The second test ends the loop when there are no batches.
    for (std::size_t i = part.from.batch; i <= to.batch && i < geometry.batches.size(); ++i) {
        const Geometry::Batch& batch = geometry.batches[i];
        const int first = i == part.from.batch ? part.from.indexCount : 0;
        const int end = i == to.batch ? to.indexCount : batch.indexCount;
        const Rect clipped = batch.clip.Intersection(within);
        if (first >= end || clipped.IsEmpty() || (cull && batch.bounds.Intersection(clipped).IsEmpty())) continue;
        const SDL_Rect clip = ToSdl(clipped);
        SDL_RenderSetClipRect(renderer, &clip);
        // Indices count from the batch's first vertex, so the vertex pointer starts there while
        // the index pointer skips what the underlay holds.
        SDL_RenderGeometry(renderer, Upload(*batch.texture), vertices + batch.firstVertex, batch.vertexCount,
                           geometry.indices.data() + batch.firstIndex + first, end - first);
    }
}

SDL_Texture* Device::Upload(Texture& texture) {
    auto& real = textures_.try_emplace(texture.weak_from_this(), nullptr, SDL_DestroyTexture).first->second;
    // Also true for an entry that an earlier failure left null, which is then tried again.
    if (!real) {
        const Uint32 format = premultiplied_ ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
        real.reset(
            SDL_CreateTexture(renderer_.get(), format, SDL_TEXTUREACCESS_STATIC, texture.size.x, texture.size.y));
        if (!real) Fail("cannot make a texture");
        SDL_SetTextureBlendMode(real.get(), premultiplied_ ? PremultipliedBlend() : SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(real.get(), SDL_ScaleModeLinear);
    }
    for (const auto& [at, bitmap] : texture.patches) {
        const SDL_Rect rect{at.x, at.y, bitmap.size.x, bitmap.size.y};
        if (premultiplied_) {
            SDL_UpdateTexture(real.get(), &rect, bitmap.pixels.data(), rect.w * 4);
        } else {
            SDL_UpdateTexture(real.get(), &rect, bitmap.ToPicture().Pixels().data(), rect.w * 4);
        }
    }
    // Each patch is uploaded once, so when DrawBatches asks again in the same frame this is only a
    // lookup.
    texture.patches.clear();
    return real.get();
}

}  // namespace engine
