#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

// The scene as a player sees it. Positions are pixels from the top left.
namespace drive {

struct NodeInfo {
    engine::Handle<engine::Node> node;
    std::string path;
    engine::Rect rect;
    // Of its graphic and all canvas groups above it.
    float alpha = 1;
    std::optional<std::string> text;
    std::optional<std::string> sprite;
    bool overflow = false;
    // Where a press reaches this node's own enabled handler.
    std::optional<engine::Vec2> tap;
};

struct TapTarget {
    engine::Handle<engine::Node> node;
    engine::Vec2 pixel;
};

enum class Listing { Active, Tappable };

// Parents first.
std::vector<NodeInfo> ListNodes(Listing listing = Listing::Active);

// The active nodes of a name. In "BidModule/Ok#" the last name is the node's and the others are of its ancestors, in
// order but not necessarily adjacent; so any end of a node's path finds it.
std::vector<engine::Handle<engine::Node>> FindNodes(std::string_view name);
// The first of them that can be tapped now.
std::optional<TapTarget> FindTappable(std::string_view name);

engine::Rect PixelRect(const engine::Node& node);
// Calls the visitor with every active node, parents first.
void VisitActive(const engine::Node& parent, const auto& visitor) {
    for (const auto& child : parent.ChildView()) {
        if (!child->IsActive()) continue;
        visitor(*child);
        VisitActive(*child, visitor);
    }
}

}  // namespace drive
