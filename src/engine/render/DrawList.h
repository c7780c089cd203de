#pragma once

#include <vector>

#include "engine/render/Damage.h"
#include "engine/render/Painting.h"

namespace engine {

class Graphic;
class Node;

// Turns the scene into triangles in drawing order. It needs no window.
class DrawList {
public:
    enum class Quality {
        Quick,  // whatever is changing its size keeps the raster it has
        Live,   // the same, and a sprite that has no raster yet appears a few frames late instead of stalling this one
        Sharp,
    };

    void Build(Quality quality);
    // Valid until the scene changes.
    const Geometry& Result() const { return geometry_; }
    // Whether building again would sharpen something, even though the scene stays the same.
    bool HasDrafts() const { return hasDrafts_; }
    // What each graphic of the result drew, in drawing order.
    const std::vector<DrawnItem>& Drawn() const { return drawn_; }
    // Where each of those ends in the result.
    const std::vector<Geometry::Position>& Ends() const { return ends_; }

private:
    // What a node hands down to its children.
    struct Context {
        int order = 0;
        float alpha = 1;
        Rect clip;
    };
    struct Item {
        Graphic* graphic;
        Context context;
    };

    void Collect(const Node& node, Context context);
    void Add(const Item& item, Quality quality);
    void Append(const Geometry& source, const DrawnItem& drawn);
    Rect WholeScreen() const { return Rect::FromCorners({0, 0}, view_.screenSize); }

    Painting::View view_;
    std::vector<Item> items_;
    Geometry geometry_;
    std::vector<DrawnItem> drawn_;
    std::vector<Geometry::Position> ends_;
    bool hasDrafts_ = false;
};

}  // namespace engine
