/*
 * Queues what the host reports and turns it into gestures, key presses and text once per frame.
 * Each Post function stores a closure; Dispatch clears the last frame's flags and runs the
 * closures in the order they came. Pixels are converted to world space and the text focus is
 * checked when a closure runs, so both reflect the effects before it. One state object per run
 * holds the queue, a gesture for each pointer that is down, the primary pointer and the focus.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/PerRun.h"
#include "engine/input/Gesture.h"
#include "engine/input/HitTester.h"
#include "engine/scene/Screen.h"

namespace engine {
namespace {

struct InputState {
    std::vector<std::function<void()>> posted;
    std::map<int, Gesture> gestures;
    std::optional<int> primary;
    Vec2 position{0};
    bool pressed = false;
    bool released = false;
    std::vector<Key> keys;
    bool multiTouch = true;
    TextFocus focus;
    Event<const std::filesystem::path&> fileDropped;

    // An owner that is no longer live stays recorded but does not count, so keys then go to
    // KeyPressed.
    bool HasFocus() const { return focus.owner && focus.owner->IsLive(); }

    void LoseFocus() {
        // Emptied before the listener runs, so that a listener which takes or releases the focus
        // works on a settled state.
        const TextFocus lost = std::exchange(focus, {});
        if (lost.owner && lost.onLost) lost.onLost();
    }

    void Down(int pointer, Vec2 world) {
        // A second press of one pointer means that its release got lost.
        End(pointer, std::nullopt);
        if (!multiTouch && !gestures.empty()) return;
        if (!primary) {
            primary = pointer;
            position = world;
            pressed = true;
        }
        const Handle<Node> hit = HitTester().NodeAt(world);
        if (HasFocus()) {
            const Node& field = focus.owner->GetNode();
            // A press on the field itself or on a node below it keeps the focus.
            if (!hit || (hit.Get() != &field && !hit->IsBelow(field))) Guarded([this] { LoseFocus(); });
        }
        gestures.emplace(pointer, Gesture(hit, world));
    }

    void Move(int pointer, Vec2 world) {
        // With no primary pointer, as when a mouse hovers, any pointer sets the position. While
        // pointer 0 is primary, moves of pointer 1 reach its gesture but leave the position alone.
        if (primary.value_or(pointer) == pointer) position = world;
        if (const auto found = gestures.find(pointer); found != gestures.end()) found->second.Move(world);
    }

    // Without a position the gesture is cancelled.
    void End(int pointer, std::optional<Vec2> world) {
        const auto found = gestures.find(pointer);
        if (found == gestures.end()) return;
        if (primary == pointer) {
            primary.reset();
            // A cancelled press keeps the last known position and does not count as released.
            position = world.value_or(position);
            released = world.has_value();
        }
        world ? found->second.Release(*world) : found->second.Cancel();
        gestures.erase(found);
    }
};

InputState& State() {
    return PerRun<InputState>();
}

void Post(std::function<void()> effect) {
    State().posted.push_back(std::move(effect));
}

// Through a copy, because the listener may give up the focus.
void TellFocus(auto listener, const auto& value) {
    if (listener) listener(value);
}

}  // namespace

void Input::PostPointerDown(Vec2 pixel, int pointer) {
    Post([=] { State().Down(pointer, Screen::ToWorld(pixel)); });
}

void Input::PostPointerMove(Vec2 pixel, int pointer) {
    Post([=] { State().Move(pointer, Screen::ToWorld(pixel)); });
}

void Input::PostPointerUp(Vec2 pixel, int pointer) {
    Post([=] { State().End(pointer, Screen::ToWorld(pixel)); });
}

void Input::PostWheel(Vec2 pixel, float notches) {
    Post([=] { Gesture::Wheel(Screen::ToWorld(pixel), notches); });
}

void Input::PostKey(Key key) {
    // Decided as the effect runs: a press posted earlier in the same frame may already have taken
    // the focus away.
    Post([=] { WantsText() ? TellFocus(State().focus.onKey, key) : State().keys.push_back(key); });
}

void Input::PostText(std::string utf8) {
    Post([text = std::move(utf8)] {
        if (WantsText()) TellFocus(State().focus.onText, text);
    });
}

void Input::PostDroppedFile(std::filesystem::path file) {
    Post([dropped = std::move(file)] { FileDropped()(dropped); });
}

void Input::PostCancel() {
    // End erases the entry it is given, so the first one is fetched afresh each round instead of
    // iterating over a map that shrinks.
    Post([] {
        while (!State().gestures.empty()) State().End(State().gestures.begin()->first, std::nullopt);
    });
}

bool Input::WantsText() {
    return State().HasFocus();
}

void Input::Dispatch() {
    InputState& state = State();
    state.pressed = state.released = false;
    state.keys.clear();
    // Comes before the new events, so that they do not reach handlers which were disabled since
    // the last frame.
    for (auto& [pointer, gesture] : state.gestures) gesture.DropLostHandlers();
    // The queue is swapped out first: whatever an effect posts lands in the new one and waits for
    // the next Dispatch.
    for (const auto& effect : std::exchange(state.posted, {})) Guarded(effect);
}

bool Input::PointerPressed() {
    return State().pressed;
}

bool Input::PointerReleased() {
    return State().released;
}

bool Input::PointerHeld() {
    return State().pressed || State().primary;
}

Vec2 Input::PointerPosition() {
    return State().position;
}

// Counts pointers that are down, including those whose handlers were dropped, since an entry stays
// until End.
int Input::TouchCount() {
    return static_cast<int>(State().gestures.size());
}

bool Input::KeyPressed(Key key) {
    return std::ranges::find(State().keys, key) != State().keys.end();
}

void Input::SetMultiTouch(bool enabled) {
    State().multiTouch = enabled;
}

Event<const std::filesystem::path&>& Input::FileDropped() {
    return State().fileDropped;
}

void Input::TakeTextFocus(TextFocus focus) {
    // The same owner may replace its callbacks without being told that it lost the focus.
    if (State().focus.owner != focus.owner) State().LoseFocus();
    State().focus = std::move(focus);
}

void Input::ReleaseTextFocus(const Component& owner) {
    if (State().focus.owner.Get() == &owner) State().focus = {};
}

}  // namespace engine
