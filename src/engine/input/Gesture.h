#pragma once

#include <vector>

#include "engine/input/PointerHandler.h"
#include "engine/scene/Node.h"

namespace engine {

// One pointer from its press to its release: decides between tap and drag, and tells the handlers.
class Gesture {
public:
    Gesture(Handle<Node> hit, Vec2 position);

    void Move(Vec2 position);
    void Release(Vec2 position);
    void Cancel();
    // Takes the gesture from handlers that no longer accept input.
    void DropLostHandlers();

    static void Wheel(Vec2 position, float notches);

private:
    using Handlers = std::vector<Handle<PointerHandler>>;
    using Hook = void (PointerHandler::*)(const PointerEvent&);

    static Handlers AcceptingOn(Handle<Node> node, unsigned gestures);
    static bool IsHeld(Handle<Node> hit);
    void Tell(const Handlers& handlers, Hook hook, bool cancelled = false) const;
    void BeginDrag();

    Handle<Node> hit_;
    Handle<Node> pressedNode_;
    Handlers pressed_;
    Handlers dragged_;
    PointerEvent event_;
};

}  // namespace engine
