#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

// What one graphic put on the screen in a frame. A painting gets a new serial whenever its triangles are made again,
// so the same serial, fade and clip draw the same pixels.
struct DrawnItem {
    std::uint64_t serial = 0;
    Color32 fade;
    Rect clip;
    // In whole pixels, within the clip: all that the item may touch.
    Rect bounds;

    // Equal items draw the same pixels.
    bool operator==(const DrawnItem&) const = default;
};

// Part of the picture, as a few rectangles of whole pixels that do not overlap. Rectangles that meet are merged, and
// so are the closest ones when there are too many: drawing a pixel again that did not change costs only time.
class DamageRegion {
public:
    static constexpr std::size_t kMostRectangles = 8;

    void Add(const Rect& rect);
    void Add(const DamageRegion& other);
    const std::vector<Rect>& Rectangles() const { return rects_; }
    bool IsEmpty() const { return rects_.empty(); }
    float Area() const;

private:
    void MergeClosest();

    std::vector<Rect> rects_;
};

// Where two frames' items, each list in drawing order, differ on the screen: the old and new place of each item that
// appeared, went away or changed, and of each that now lies above or below others in another order.
DamageRegion Changes(const std::vector<DrawnItem>& before, const std::vector<DrawnItem>& now);

// The damage of the last few frames, which a back buffer that is some frames old lacks.
class DamageHistory {
public:
    static constexpr int kFramesKept = 4;

    // Null when the whole picture was drawn.
    void Note(std::optional<DamageRegion> frame);
    // What to draw again into a buffer that last showed the frame `age` frames ago: this frame's damage and that of
    // the frames since. Null for the whole picture, also when the age is 0 (unknown).
    std::optional<DamageRegion> Since(int age) const;

private:
    std::deque<std::optional<DamageRegion>> frames_;
};

}  // namespace engine
