/*
 * Walks the scene, gathers the visible graphics with the order, opacity and clip they inherit, and
 * joins their triangles into one geometry. Build collects the whole tree before it adds anything,
 * because the items must first be sorted. Each graphic has a Painting that outlives the frame; Add
 * places or paints it again only when it is out of date, and Append copies its triangles. The
 * lists of drawn items and of ends grow together, one entry for each painting appended.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/render/RasterCache.h"
#include "engine/render/RasterWorkers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// The world's y points up and the pixels' y down, so the world's top left becomes the smallest
// corner. Rounding keeps clips on whole pixels.
Rect PixelBounds(const Node& node) {
    const Rect world = node.WorldRect();
    return Rect::FromCorners(glm::round(Screen::ToPixels({world.x, world.Max().y})),
                             glm::round(Screen::ToPixels({world.Max().x, world.y})));
}

// All channels default to 255, the fade that changes nothing.
constexpr Color32 kWhite32;

// False for a rectangle without area, and for one that is not made of numbers.
bool Overlap(const Rect& a, const Rect& b) {
    return a.width > 0 && a.height > 0 && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

}  // namespace

void DrawList::Build(Quality quality) {
    if (quality == Quality::Live) PerRun<RasterWorkers>().Collect();
    RasterCache& rasters = PerRun<RasterCache>();
    // Set before Collect, since WholeScreen reads it.
    view_ = {Vec2(Screen::Width(), Screen::Height()), Screen::PixelsPerUnit(), rasters.Generation()};
    items_.clear();
    geometry_.Clear();
    drawn_.clear();
    ends_.clear();
    hasDrafts_ = false;

    Collect(scene::Root(), {.clip = WholeScreen()});
    const auto order = [](const Item& item) { return item.context.order; };
    // The sort is stable, so items of equal order stay in tree order, parents below their
    // children.
    if (!std::ranges::is_sorted(items_, {}, order)) std::ranges::stable_sort(items_, {}, order);
    for (const Item& item : items_) Guarded([&] { Add(item, quality); });
    rasters.Trim();
}

void DrawList::Collect(const Node& node, Context context) {
    // Nested groups multiply: 0.5 within 0.5 gives 0.25. At 0 the whole subtree is left out.
    if (const auto* group = node.LiveInRole<CanvasGroup>(Role::Group)) {
        context.alpha *= group->Alpha();
        if (context.alpha <= 0) return;
    }
    // A canvas leaves the masks above it behind, but not their groups' opacity.
    if (const auto* canvas = node.LiveInRole<Canvas>(Role::Canvas)) {
        context.order = canvas->SortingOrder();
        context.clip = WholeScreen();
    }
    auto* graphic = node.LiveInRole<Graphic>(Role::Graphic);
    if (graphic && graphic->Alpha() > 0 && !context.clip.IsEmpty()) items_.push_back({graphic, context});

    // Narrowed after the node's own graphic was taken, so a mask clips only its children.
    if (node.LiveInRole<RectMask>(Role::Mask)) context.clip = context.clip.Intersection(PixelBounds(node));
    for (const auto& child : node.ChildView()) {
        if (child->IsActive()) Collect(*child, context);
    }
}

void DrawList::Add(const Item& item, Quality quality) {
    Graphic& graphic = *item.graphic;
    Painting& painting = *graphic.painting_;
    const std::uint32_t stamp = graphic.GetNode().PlacementStamp();
    // Placing also discards what was painted, so a graphic that moved is painted anew below.
    if (!painting.IsPlacedFor(view_, stamp)) {
        const Mat4 meshToWorld = graphic.MeshToWorld();
        painting.Place(view_, stamp, meshToWorld, graphic.PaintedBounds());
    }
    // Tested before painting, so a graphic out of view asks for no raster.
    if (!Overlap(painting.Bounds(), item.context.clip)) return;

    if (!painting.IsFinished()) {
        painting.Begin(quality != Quality::Sharp, quality == Quality::Live, graphic.blend_ == Graphic::Blend::Add);
        graphic.Paint(painting);
        hasDrafts_ |= painting.IsDraft();
    }
    const float alpha = item.context.alpha;
    // Vertex colours are premultiplied, so the tint must be too.
    const float opacity = alpha * graphic.tint_.a;
    // A tint of red 0.8 and alpha 0.5 in a group at 0.5 has opacity 0.25, so red becomes 0.2, or
    // 51.
    const Color32 fade = Color32::From(graphic.tint_.WithAlpha(1) * Color{opacity, opacity, opacity, opacity});
    const Rect& clip = item.context.clip;
    // Read after painting, because Begin gives a new serial.
    const DrawnItem& drawn = drawn_.emplace_back(painting.Serial(), fade, clip, painting.Extent().Intersection(clip));
    Append(painting.Result(), drawn);
    ends_.push_back(geometry_.End());
}

void DrawList::Append(const Geometry& source, const DrawnItem& drawn) {
    auto& [vertices, indices, batches] = geometry_;
    const std::size_t start = vertices.size();
    for (const Geometry::Batch& part : source.batches) {
        Geometry::Batch& batch = geometry_.Continue(part.texture, drawn.clip);
        // No vertices yet means Continue has just started this batch, whose bounds are still
        // unset.
        batch.bounds = batch.vertexCount == 0 ? drawn.bounds : batch.bounds.Union(drawn.bounds);
        const auto partVertices = source.vertices.begin() + part.firstVertex;
        vertices.insert(vertices.end(), partVertices, partVertices + part.vertexCount);
        const auto partIndices = source.indices.begin() + part.firstIndex;
        const auto added = indices.insert(indices.end(), partIndices, partIndices + part.indexCount);
        // Indices count from the batch's first vertex. Behind 4 vertices, 0 1 2 becomes 4 5 6, so
        // this must run before the count grows.
        std::for_each(added, indices.end(), [offset = batch.vertexCount](int& index) { index += offset; });
        batch.vertexCount += part.vertexCount;
        batch.indexCount += part.indexCount;
    }
    if (drawn.fade == kWhite32) return;
    for (std::size_t i = start; i < vertices.size(); ++i) vertices[i].color = vertices[i].color * drawn.fade;
}

}  // namespace engine
