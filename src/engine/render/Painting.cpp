/*
 * Turns one graphic's meshes and quads into triangles in screen pixels, with premultiplied
 * colours. Place sets the mapping to pixels, Begin empties the geometry and gives it a new serial,
 * and AddMesh and AddQuad then append to it, in that order. RasterFor chooses a raster by its size
 * in pixels and may mark the painting as a draft. Neighbours that share texture and clip share a
 * batch, whose indices count from its own first vertex.
 */
#include "engine/render/Painting.h"

#include <cmath>

#include "engine/core/PerRun.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSource.h"

namespace engine {

namespace {

constexpr Color32 kNothing{0, 0, 0, 0};

// The serials of paintings made in this run.
struct PaintSerials {
    // Raised before use, so the first painting gets 1.
    std::uint64_t last = 0;
};

// Along one screen axis to within a ten-thousandth: (200, 0.01) passes and (200, 0.05) does not. A
// zero axis passes too.
bool IsUpright(Vec2 axis) {
    return std::min(std::abs(axis.x), std::abs(axis.y)) <= 1e-4f * std::max(std::abs(axis.x), std::abs(axis.y));
}

// The direction out of the rectangle across the side on which both points lie; zero when they share none.
Vec2 OutwardAcross(const Rect& rect, Vec2 a, Vec2 b) {
    constexpr float kTolerance = 0.01f;
    // In a rectangle from (0, 0) to (10, 5), the points (10, 0) and (10, 5) give (1, 0), while the
    // diagonal's ends share no side.
    for (const int axis : {0, 1}) {
        const auto onSide = [&](float side) {
            return std::abs(a[axis] - side) < kTolerance && std::abs(b[axis] - side) < kTolerance;
        };
        Vec2 outward(0);
        outward[axis] = onSide(rect.Min()[axis]) ? -1.f : onSide(rect.Max()[axis]) ? 1.f : 0.f;
        if (outward[axis] != 0) return outward;
    }
    return Vec2(0);
}

}  // namespace

void Geometry::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

Geometry::Position Geometry::End() const {
    return batches.empty() ? Position{} : Position{batches.size() - 1, batches.back().indexCount};
}

Geometry::Batch& Geometry::Continue(Texture* texture, const Rect& clip) {
    // Only the last batch is considered, as joining an earlier one would change the drawing order.
    // The reference returned holds until another batch is added.
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
        batches.push_back({.texture = texture,
                           .clip = clip,
                           .firstVertex = static_cast<int>(vertices.size()),
                           .firstIndex = static_cast<int>(indices.size())});
    }
    return batches.back();
}

void Painting::Place(const View& view, std::uint32_t placementStamp, const Mat4& meshToWorld, const Rect& meshBounds) {
    // RasterFor may fall back on this raster, which must not outlive its generation.
    if (view.rasterGeneration != view_.rasterGeneration) lastSprite_.reset();
    view_ = view;
    stamp_ = placementStamp;
    placed_ = true;
    painted_ = false;

    const Vec2 toPixels = Vec2(1, -1) * view.pixelsPerUnit;
    // The world's origin is the middle of the screen. At 800 by 600 and 100 pixels per unit, (1,
    // 1) lands on (500, 200).
    origin_ = view.screenSize / 2.f + Vec2(meshToWorld[3]) * toPixels;
    for (int i = 0; i < 3; ++i) axes_[i] = Vec2(meshToWorld[i]) * toPixels;
    // Lengths are taken in three dimensions, unlike the axes, so turning a node away from the
    // viewer does not change the raster size it asks for.
    scale_ = Vec2(glm::length(Vec3(meshToWorld[0])), glm::length(Vec3(meshToWorld[1]))) * view.pixelsPerUnit;

    const Vec2 center = ToPixels({meshBounds.Center(), 0});
    // Half the upright box around the slanted rectangle: a 10 by 10 mesh with axes (3, 4) and (4,
    // -3) reaches (30 + 40) / 2 = 35 each way.
    const Vec2 reach = (glm::abs(axes_[0]) * meshBounds.width + glm::abs(axes_[1]) * meshBounds.height) / 2.f;
    bounds_ = Rect::FromCorners(center - reach, center + reach);
}

void Painting::Begin(bool allowDraft, bool neverWait, bool additive) {
    painted_ = true;
    draft_ = false;
    allowDraft_ = allowDraft;
    neverWait_ = neverWait;
    additive_ = additive;
    geometry_.Clear();
    rasters_.clear();
    serial_ = ++PerRun<PaintSerials>().last;
}

// A pixel is touched only where a triangle covers its centre, so the rounded-out box of the vertices holds all.
const Rect& Painting::Extent() {
    // Worked out once for each serial, so ask only when the painting is complete; triangles added
    // later would not count.
    if (extentSerial_ == serial_) return extent_;
    extentSerial_ = serial_;
    extent_ = {};
    if (geometry_.vertices.empty()) return extent_;
    Vec2 min = geometry_.vertices.front().position;
    Vec2 max = min;
    for (const ScreenVertex& vertex : geometry_.vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    // Vertices from 3.2 to 7.6 give 2 to 9.
    extent_ = Rect::FromCorners(glm::floor(min) - 1.f, glm::ceil(max) + 1.f);
    return extent_;
}

bool Painting::IsResizing(Vec2 pixels) {
    constexpr float kNoticeable = 0.01f;
    const Vec2 change = glm::abs(pixels - lastPixels_);
    // A last size of zero means there is none to compare with. Each call replaces that size, so a
    // second call with the same one finds no change.
    draft_ = allowDraft_ && lastPixels_ != Vec2(0) && std::max(change.x, change.y) > kNoticeable;
    lastPixels_ = pixels;
    return draft_;
}

bool Painting::IsOnScreen(Vec3 point, float radius) const {
    // Negative inside the screen: at a width of 800, x = 830 lies 430 - 400 = 30 beyond. The
    // larger scale turns the radius into pixels, so stretched shapes are not dropped early.
    const Vec2 beyond = glm::abs(ToPixels(point) - view_.screenSize / 2.f) - view_.screenSize / 2.f;
    return std::max(beyond.x, beyond.y) <= radius * std::max(scale_.x, scale_.y);
}

// Without cover, a premultiplied colour is added to what lies beneath, so glows need no batch of their own.
Color32 Painting::Premultiplied(Color32 color) const {
    // The channels need the alpha before additive painting sets it to 0: 200 at alpha 128 becomes
    // 100.
    if (color.a != 255) color = color * Color32{color.a, color.a, color.a, 255};
    if (additive_) color.a = 0;
    return color;
}

std::shared_ptr<Raster> Painting::RasterFor(const Sprite* sprite, Vec2 extent) {
    if (!sprite || !*sprite) return PerRun<RasterCache>().Plain();
    const SpriteSource& source = sprite->Source();
    const Vec2 pixels = glm::abs(extent) * scale_;
    const bool resizing = IsResizing(pixels);
    // During a resize a passable raster will do; failing that, one for the resting scale is
    // wanted, not for the passing size.
    if (auto raster = resizing ? source.PassableRaster(pixels) : nullptr) return raster;

    const Vec2 wanted = resizing ? glm::abs(extent) * RestingPixelScale() : pixels;
    if (!neverWait_) return source.SharpRaster(wanted);
    if (auto raster = source.SharpRasterSoon(wanted)) return raster;
    // Nothing sharp is ready yet, so the painting stays a draft and is drawn with another size or
    // the last raster. With neither, the result is null and AddMesh adds nothing.
    draft_ = true;
    auto otherSize = source.AnyRaster(wanted);
    return otherSize ? otherSize : lastSprite_;
}

void Painting::AddMesh(const Mesh& mesh, const Sprite* sprite, Vec2 extent, bool smoothEdges) {
    lastSprite_ = RasterFor(sprite, extent);
    if (!lastSprite_) return;
    // The list shares ownership of the raster for as long as the triangles use its region.
    const Region& region = rasters_.emplace_back(lastSprite_)->region;
    Geometry::Batch& batch = geometry_.Continue(region.texture.get());
    const int start = batch.vertexCount;
    for (const Vertex& vertex : mesh.vertices) {
        // Vertices have v pointing up, textures down. Clamping keeps the coordinates within the
        // raster's own region.
        const Vec2 uv = glm::clamp(Vec2(vertex.uv.x, 1 - vertex.uv.y), 0.f, 1.f);
        geometry_.vertices.push_back(
            {ToPixels(vertex.position), Premultiplied(vertex.color), region.uvTopLeft + uv * region.uvSize});
    }
    for (const int index : mesh.indices) geometry_.indices.push_back(start + index);
    batch.vertexCount += static_cast<int>(mesh.vertices.size());
    batch.indexCount += static_cast<int>(mesh.indices.size());
    // Only slanted edges need softening.
    if (smoothEdges && !(IsUpright(axes_[0]) && IsUpright(axes_[1]))) AddFringe(mesh, start, batch);
}

void Painting::AddFringe(const Mesh& mesh, int meshStart, Geometry::Batch& batch) {
    const Rect bounds = mesh.Bounds();
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        const int a = mesh.indices[i];
        // The third corner of a triangle pairs with its first: for i = 2, b is index 0. Edges
        // inside the mesh share no side of its bounds and are skipped below.
        const int b = mesh.indices[i % 3 == 2 ? i - 2 : i + 1];
        const Vec2 outward = OutwardAcross(bounds, mesh.vertices[a].position, mesh.vertices[b].position);
        const Vec2 onScreen = axes_[0] * outward.x + axes_[1] * outward.y;
        if (onScreen == Vec2(0)) continue;

        const Vec2 step = glm::normalize(onScreen);
        for (const int inner : {b, a}) {
            // A copy, because adding a vertex may move the array.
            const ScreenVertex edge = geometry_.vertices[batch.firstVertex + meshStart + inner];
            geometry_.vertices.push_back({edge.position + step, kNothing, edge.uv});
        }
        // The outer points were added as b, then a, so these corners go round the strip. It is one
        // pixel wide and fades to nothing.
        const std::array corners{meshStart + a, meshStart + b, batch.vertexCount, batch.vertexCount + 1};
        for (const int corner : kQuadIndices) geometry_.indices.push_back(corners[corner]);
        batch.vertexCount += 2;
        batch.indexCount += kQuadIndices.size();
    }
}

void Painting::AddQuad(const std::shared_ptr<Raster>& raster, const std::array<Vec3, 4>& corners,
                       const std::array<Color32, 4>& colors) {
    // Corners go round from the top left of the raster, with v pointing down.
    constexpr std::array kUvs{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    const Region& region = rasters_.emplace_back(raster)->region;
    Geometry::Batch& batch = geometry_.Continue(region.texture.get());
    for (int i = 0; i < 4; ++i) {
        geometry_.vertices.push_back(
            {ToPixels(corners[i]), Premultiplied(colors[i]), region.uvTopLeft + kUvs[i] * region.uvSize});
    }
    for (const int corner : kQuadIndices) geometry_.indices.push_back(batch.vertexCount + corner);
    batch.vertexCount += 4;
    batch.indexCount += kQuadIndices.size();
}

}  // namespace engine
