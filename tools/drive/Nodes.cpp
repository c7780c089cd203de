/*
 * Finds nodes in the running scene by name and describes them for whoever drives the game.
 * Searches visit active nodes only, from the scene's root, and a HitTester decides where a node
 * can be tapped. Names are paths whose last part is the node itself and whose earlier parts are
 * ancestors.
 */
#include "drive/Nodes.h"

#include <span>

#include "engine/core/Strings.h"
#include "engine/input/HitTester.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace drive {

using namespace engine;

namespace {

// Multiplies the groups from the node up to the root: two enabled ones at 0.5 give 0.25. Disabled
// groups have no effect.
float GroupAlpha(Handle<Node> node) {
    float alpha = 1;
    for (; node; node = node->Parent()) {
        const auto* group = static_cast<CanvasGroup*>(node->InRole(Role::Group));
        if (group && group->IsEnabled()) alpha *= group->Alpha();
    }
    return alpha;
}

NodeInfo Inspect(Node& node) {
    NodeInfo info{node, node.Path(), PixelRect(node), GroupAlpha(node)};
    // The cast relies on the Graphic role being held by nothing but a Graphic.
    auto* graphic = static_cast<Graphic*>(node.InRole(Role::Graphic));
    if (!graphic || !graphic->IsEnabled()) return info;
    info.alpha *= graphic->Alpha();
    if (auto* text = dynamic_cast<Text*>(graphic)) {
        info.text = text->Get();
        info.overflow = text->Overflows();
    } else if (const auto* image = dynamic_cast<Image*>(graphic); image && image->GetSprite()) {
        info.sprite = image->GetSprite().Name();
    }
    return info;
}

// Matches from the nearest ancestor outwards and lets others stand between: "A/C" finds C in
// A/B/C. For "A/B/C", B is matched first, then A above it.
bool HasAncestors(const Node& node, std::span<const std::string> names) {
    for (Handle<Node> above = node.Parent(); above && !names.empty(); above = above->Parent()) {
        if (above->Name() == names.back()) names = names.first(names.size() - 1);
    }
    return names.empty();
}

}  // namespace

Rect PixelRect(const Node& node) {
    const Rect world = node.WorldRect();
    const Vec2 a = Screen::ToPixels(world.Min());
    const Vec2 b = Screen::ToPixels(world.Max());
    // The conversion to pixels may swap the corners, so they are sorted again.
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

std::vector<NodeInfo> ListNodes(Listing listing) {
    const HitTester tester;
    std::vector<NodeInfo> nodes;
    VisitActive(scene::Root(), [&](Node& node) {
        const std::optional<Vec2> tap = tester.TapPixel(node);
        if (tap || listing == Listing::Active) nodes.emplace_back(Inspect(node)).tap = tap;
    });
    return nodes;
}

std::vector<Handle<Node>> FindNodes(std::string_view name) {
    std::vector<std::string> ancestors = Split(name, "/");
    std::vector<Handle<Node>> found;
    if (ancestors.empty()) return found;
    const std::string own = ancestors.back();
    ancestors.pop_back();
    VisitActive(scene::Root(), [&](Node& node) {
        if (node.Name() == own && HasAncestors(node, ancestors)) found.emplace_back(node);
    });
    return found;
}

std::optional<TapTarget> FindTappable(std::string_view name) {
    const std::vector<Handle<Node>> nodes = FindNodes(name);
    // Returns before a HitTester is made, which keeps a search for an absent name cheaper.
    if (nodes.empty()) return std::nullopt;
    const HitTester tester;
    // Of several nodes with the name, the first that can be tapped wins; covered ones are passed
    // over.
    for (const Handle<Node>& node : nodes) {
        if (const std::optional<Vec2> pixel = tester.TapPixel(*node)) return TapTarget{node, *pixel};
    }
    return std::nullopt;
}

}  // namespace drive
