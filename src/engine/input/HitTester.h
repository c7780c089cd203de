#pragma once

#include <glm/mat2x2.hpp>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// What catches the pointer in the scene as it stands now. Make one, ask it as often as needed, and drop it before the
// scene changes.
class HitTester {
public:
    HitTester();

    // The topmost node that catches the pointer at a world point, or an empty handle.
    Handle<Node> NodeAt(Vec2 world) const;

    // A whole pixel, well inside the uncovered part of the node, where a press reaches a handler of this very node
    // that accepts input. Empty when there is none.
    std::optional<Vec2> TapPixel(const Node& node) const;

private:
    struct Target {
        Node* node;
        int order;
        Rect bounds;  // upright, clipped, in world space
        Rect local;
        Vec2 origin;
        glm::mat2 toLocal;

        bool Contains(Vec2 world) const;
    };

    void Collect(Node& node, int order, Rect clip);
    void AddTarget(Node& node, int order, const Rect& clip);

    std::vector<Target> targets_;  // topmost first
};

// The nearest node, from this one upwards, with an enabled handler for one of the gestures.
Handle<Node> FindHandlerNode(Handle<Node> from, unsigned gestures);

}  // namespace engine
