/*
 * Follows one pointer from press to release and tells the handlers it concerns. The press goes to
 * the tap handlers of the nearest node at or above the hit; once the pointer has moved past the
 * threshold, drag handlers are looked for along the same way up, and may take the press away.
 * Handler lists are kept between events, so lost handlers have to be dropped before a release is
 * told.
 */
#include "engine/input/Gesture.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/HitTester.h"

namespace engine {
namespace {

// In canvas units. A finger or a mouse rarely holds quite still during a tap.
constexpr float kDragThreshold = 18;

}  // namespace

// A held press leaves pressedNode_ empty, so nobody gets a press or a tap, yet hit_ stays set and
// the gesture can still become a drag. Members are initialised in declared order, and pressed_
// relies on pressedNode_ being set first.
Gesture::Gesture(Handle<Node> hit, Vec2 position)
    : hit_(hit),
      pressedNode_(IsHeld(hit) ? Handle<Node>() : FindHandlerNode(hit, kTaps)),
      pressed_(AcceptingOn(pressedNode_, kTaps)),
      event_{.position = position, .pressPosition = position} {
    Tell(pressed_, &PointerHandler::OnPress);
}

bool Gesture::IsHeld(Handle<Node> hit) {
    for (Handle<Node> node = hit; node; node = node->Parent()) {
        const Handlers handlers = AcceptingOn(node, kTaps | kDrags | kWheel);
        if (std::ranges::any_of(handlers, [](const auto& handler) { return handler->HoldsPresses(); })) return true;
    }
    return false;
}

Gesture::Handlers Gesture::AcceptingOn(Handle<Node> node, unsigned gestures) {
    Handlers handlers;
    if (!node) return handlers;
    for (const auto& component : node->ComponentView()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        if (handler && handler->Handles(gestures) && handler->AcceptsInput()) handlers.emplace_back(handler);
    }
    return handlers;
}

void Gesture::Tell(const Handlers& handlers, Hook hook, bool cancelled) const {
    PointerEvent event = event_;
    event.cancelled = cancelled;
    for (const auto& handler : handlers) {
        if (handler) Guarded([&] { (*handler.*hook)(event); });
    }
}

void Gesture::Move(Vec2 position) {
    // Before a drag the delta counts from the press, so the first OnDrag makes up for the
    // threshold. Pressed at 0, a move to 10 tells nothing, one to 25 gives a delta of 25, and the
    // next to 30 gives 5.
    event_.delta = position - (event_.dragging ? event_.position : event_.pressPosition);
    event_.position = position;
    if (!event_.dragging && glm::length(event_.delta) > kDragThreshold) BeginDrag();
    if (event_.delta != Vec2(0)) Tell(dragged_, &PointerHandler::OnDrag);
}

void Gesture::BeginDrag() {
    for (Handle<Node> node = hit_; node; node = node->Parent()) {
        Handlers handlers = AcceptingOn(node, kDrags);
        const bool preferred = std::ranges::any_of(handlers, [&](const auto& one) { return one->PrefersDrag(event_); });
        // The nearest node with drag handlers is the fallback; an ancestor replaces it only if one
        // of its handlers prefers the drag. With no handlers at all, dragging stays false and the
        // next move past the threshold searches again.
        if (preferred || dragged_.empty()) dragged_ = std::move(handlers);
        if (preferred) break;
    }
    if (dragged_.empty()) return;

    event_.dragging = true;
    if (&dragged_.front()->GetNode() != pressedNode_.Get()) {
        Tell(std::exchange(pressed_, {}), &PointerHandler::OnRelease, true);
    }
    Tell(dragged_, &PointerHandler::OnDragBegin);
}

void Gesture::Release(Vec2 position) {
    Move(position);
    DropLostHandlers();
    // Looked up before anyone is told, because OnRelease may change the scene.
    const bool overPressed = !pressed_.empty() && FindHandlerNode(HitTester().NodeAt(position), kTaps) == pressedNode_;
    Tell(pressed_, &PointerHandler::OnRelease);
    if (overPressed) Tell(pressed_, &PointerHandler::OnTap);
    Tell(dragged_, &PointerHandler::OnDragEnd);
}

void Gesture::Cancel() {
    // The lists are emptied as they are told, so a later Release or Cancel does not end the same
    // press or drag twice.
    Tell(std::exchange(pressed_, {}), &PointerHandler::OnRelease, true);
    Tell(std::exchange(dragged_, {}), &PointerHandler::OnDragEnd, true);
}

void Gesture::DropLostHandlers() {
    const auto isLost = [](const Handle<PointerHandler>& handler) { return !handler || !handler->AcceptsInput(); };
    if (std::ranges::any_of(pressed_, isLost) || std::ranges::any_of(dragged_, isLost)) Cancel();
}

void Gesture::Wheel(Vec2 position, float notches) {
    for (Handle<Node> node = HitTester().NodeAt(position); node; node = node->Parent()) {
        const Handlers handlers = AcceptingOn(node, kWheel);
        for (const auto& handler : handlers) Guarded([&] { handler->OnWheel(notches); });
        if (!handlers.empty()) return;
    }
}

}  // namespace engine
