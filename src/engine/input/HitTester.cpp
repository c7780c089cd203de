/*
 * Flattens the active scene into a list of clipped rectangles, topmost first, and answers point
 * queries from it. The constructor walks the tree and sorts once; NodeAt then takes the first
 * rectangle that contains the point. TapPixel goes the other way and samples a node's rectangle
 * for a pixel where a press would arrive at that node. Targets hold plain node pointers, so the
 * list must not outlive the scene's present state.
 */
#include "engine/input/HitTester.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

#include "engine/input/PointerHandler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

constexpr unsigned kAnyGesture = kTaps | kDrags | kWheel;

// Without `accepting` a live handler counts even if it is not interactable, which is how a
// disabled button still stops a tap from reaching its ancestors.
bool HasHandler(const Node& node, unsigned gestures, bool accepting = false) {
    return std::ranges::any_of(node.ComponentView(), [&](const auto& component) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
        return handler && handler->Handles(gestures) && (accepting ? handler->AcceptsInput() : handler->IsLive());
    });
}

}  // namespace

Handle<Node> FindHandlerNode(Handle<Node> from, unsigned gestures) {
    while (from && !HasHandler(*from, gestures)) from = from->Parent();
    return from;
}

bool HitTester::Target::Contains(Vec2 world) const {
    // The bounds apply the clip, but for a turned node they are wider than the node itself: a
    // square turned by 45 degrees leaves the corners of its bounds empty. The local test rules
    // those out.
    return bounds.Contains(world) && local.Contains(toLocal * (world - origin));
}

HitTester::HitTester() {
    Collect(scene::Root(), 0, scene::Root().LocalRect());
    // Within one order, nodes stay as they were walked, parents before children. The reversal then
    // puts children and later siblings first, so the sort has to be stable.
    std::ranges::stable_sort(targets_, {}, &Target::order);
    std::ranges::reverse(targets_);
}

void HitTester::Collect(Node& node, int order, Rect clip) {
    if (!node.IsActive()) return;
    // Leaves out the whole subtree, nested canvases included.
    if (const auto* group = node.LiveInRole<CanvasGroup>(Role::Group); group && !group->BlocksRaycasts()) return;
    if (const auto* canvas = node.LiveInRole<Canvas>(Role::Canvas)) {
        order = canvas->SortingOrder();
        // A nested canvas escapes the masks above it.
        clip = scene::Root().LocalRect();
    }
    const auto* graphic = node.LiveInRole<Graphic>(Role::Graphic);
    if ((graphic && graphic->IsRaycastTarget()) || HasHandler(node, kAnyGesture)) AddTarget(node, order, clip);
    // Narrowed after the node's own target was added, so a mask clips its descendants and not
    // itself.
    if (node.LiveInRole<RectMask>(Role::Mask)) clip = clip.Intersection(node.WorldRect());
    for (const auto& child : node.ChildView()) Collect(*child, order, clip);
}

void HitTester::AddTarget(Node& node, int order, const Rect& clip) {
    constexpr float kFlat = 1e-6f;
    const Mat4& world = node.WorldMatrix();
    const glm::mat2 toWorld{Vec2(world[0]), Vec2(world[1])};
    const Rect bounds = clip.Intersection(node.WorldRect());
    // A node scaled to nothing has no usable inverse: scales of 0.0001 on both axes give a
    // determinant of 1e-8 and are left out.
    if (bounds.IsEmpty() || std::abs(glm::determinant(toWorld)) < kFlat) return;
    targets_.push_back({&node, order, bounds, node.LocalRect(), Vec2(world[3]), glm::inverse(toWorld)});
}

Handle<Node> HitTester::NodeAt(Vec2 world) const {
    const auto hit = std::ranges::find_if(targets_, [&](const Target& target) { return target.Contains(world); });
    return hit == targets_.end() ? nullptr : hit->node;
}

std::optional<Vec2> HitTester::TapPixel(const Node& node) const {
    if (!HasHandler(node, kTaps | kDrags, true)) return std::nullopt;
    const auto own = std::ranges::find(targets_, &node, &Target::node);
    if (own == targets_.end()) return std::nullopt;

    // For a node without a tap handler, a tap handler nearer to the pointer also counts as being
    // in the way.
    const unsigned gestures = HasHandler(node, kTaps) ? kTaps : kTaps | kDrags;
    const auto reaches = [&](Vec2 pixel) {
        return FindHandlerNode(NodeAt(Screen::ToWorld(pixel)), gestures).Get() == &node;
    };
    const float margin = 10 * Screen::PixelsPerUnit();
    const auto isWellInside = [&](Vec2 pixel) {
        return std::ranges::all_of(std::array{Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)},
                                   [&](Vec2 direction) { return reaches(pixel + direction * margin); });
    };

    // From the middle outwards: 0, 1, -1, 2, -2, ... steps along each axis.
    constexpr int kSamples = 15;
    // For i = 0, 1, 2, 3 this gives 0, 1/15, -1/15, 2/15, and for 14 it gives -7/15, so samples
    // stay within half the size from the centre.
    const auto offset = [](int i) { return static_cast<float>(i % 2 == 1 ? (i + 1) / 2 : -i / 2) / kSamples; };
    std::optional<Vec2> atTheEdge;
    for (int i = 0; i < kSamples * kSamples; ++i) {
        const Vec2 share(offset(i % kSamples), offset(i / kSamples));
        const Vec2 pixel = glm::round(Screen::ToPixels(own->bounds.Center() + share * own->bounds.Size()));
        if (!reaches(pixel)) continue;
        if (isWellInside(pixel)) return pixel;
        // Kept for narrow nodes where no sample has the full margin on all four sides; the first
        // hit is the one nearest the middle in sampling order.
        if (!atTheEdge) atTheEdge = pixel;
    }
    return atTheEdge;
}

}  // namespace engine
