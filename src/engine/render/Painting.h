#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

class Sprite;
struct Raster;
struct Texture;

struct ScreenVertex {
    Vec2 position;  // in pixels from the top left corner
    Color32 color;  // premultiplied
    Vec2 uv;
};

// Triangles ready for the renderer, in runs that share a texture and a clipping rectangle.
struct Geometry {
    struct Batch {
        Texture* texture = nullptr;
        Rect clip;
        // In pixels, what the batch's triangles may touch; the draw list fills it in.
        Rect bounds;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    // A place in the drawing order: all batches before `batch`, and the first `indexCount` indices of that one.
    struct Position {
        std::size_t batch = 0;
        int indexCount = 0;
        bool operator==(const Position&) const = default;
    };

    std::vector<ScreenVertex> vertices;
    // Each counts from its batch's first vertex.
    std::vector<int> indices;
    std::vector<Batch> batches;

    void Clear();
    // Where what is there now ends.
    Position End() const;
    // The last batch if it can go on with these, else a new one.
    Batch& Continue(Texture* texture, const Rect& clip = {});
};

// A graphic as it lies on the screen. It is kept from frame to frame until the graphic changes or moves.
class Painting {
public:
    // What is the same for all graphics of a frame.
    struct View {
        Vec2 screenSize{0};
        float pixelsPerUnit = 1;
        int rasterGeneration = 0;
        bool operator==(const View&) const = default;
    };

    bool IsPlacedFor(const View& view, std::uint32_t placementStamp) const {
        return placed_ && stamp_ == placementStamp && view_ == view;
    }
    void Place(const View& view, std::uint32_t placementStamp, const Mat4& meshToWorld, const Rect& meshBounds);
    void Invalidate() { placed_ = false; }
    // In pixels.
    const Rect& Bounds() const { return bounds_; }

    // A draft makes do with the rasters at hand while the size is changing, and is painted again once it rests.
    bool IsFinished() const { return painted_ && !draft_; }
    bool IsDraft() const { return painted_ && draft_; }
    // With `neverWait` it is a draft too while a sprite is still being rasterised.
    void Begin(bool allowDraft, bool neverWait, bool additive);
    const Geometry& Result() const { return geometry_; }
    // New each time the triangles are made again, and never the same for two paintings of a run.
    std::uint64_t Serial() const { return serial_; }
    // In whole pixels, all that the triangles touch.
    const Rect& Extent();

    // --- For Graphic::Paint.

    // `extent` is the size, in the mesh's units, that the whole sprite would have. With `smoothEdges` the sides of a
    // turned mesh's bounding rectangle fade out over a pixel.
    void AddMesh(const Mesh& mesh, const Sprite* sprite, Vec2 extent, bool smoothEdges);
    // The corners are in the mesh's space: top left, top right, bottom right, bottom left.
    void AddQuad(const std::shared_ptr<Raster>& raster, const std::array<Vec3, 4>& corners,
                 const std::array<Color32, 4>& colors);
    bool IsOnScreen(Vec3 point, float radius) const;

    // Pixels to a unit of the mesh along its own axes, however it is turned.
    Vec2 PixelScale() const { return scale_; }
    // The same, but at least that of an unscaled node, which is where most growing things end.
    Vec2 RestingPixelScale() const { return glm::max(scale_, Vec2(view_.pixelsPerUnit)); }
    // Notes the size on screen, and tells whether it is changing. If so, the painting is a draft.
    bool IsResizing(Vec2 pixels);

private:
    Vec2 ToPixels(Vec3 point) const { return origin_ + axes_[0] * point.x + axes_[1] * point.y + axes_[2] * point.z; }
    Color32 Premultiplied(Color32 color) const;
    std::shared_ptr<Raster> RasterFor(const Sprite* sprite, Vec2 extent);
    void AddFringe(const Mesh& mesh, int meshStart, Geometry::Batch& batch);

    View view_;
    std::uint32_t stamp_ = 0;
    bool placed_ = false;
    bool painted_ = false;
    bool draft_ = false;
    bool allowDraft_ = false;
    bool neverWait_ = false;
    bool additive_ = false;
    Rect bounds_;
    Geometry geometry_;
    std::uint64_t serial_ = 0;
    std::uint64_t extentSerial_ = 0;
    Rect extent_;

    Vec2 origin_{0};
    std::array<Vec2, 3> axes_{};
    Vec2 scale_{1};
    Vec2 lastPixels_{0};
    // Keeps what the geometry shows in its textures.
    std::vector<std::shared_ptr<Raster>> rasters_;
    // What it showed before, to stand in for a sprite that is not ready.
    std::shared_ptr<Raster> lastSprite_;
};

}  // namespace engine
