#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

class Component;

enum class Key { Back, Enter, Space, Backspace, Delete, Left, Right, Home, End };

// Whoever is being typed into. It gets all text and keys, which then do not count as pressed.
struct TextFocus {
    Handle<Component> owner;
    std::function<void(std::string_view)> onText;
    std::function<void(Key)> onKey;
    // A press landed outside the owner's node, or something else took the focus.
    std::function<void()> onLost;
};

// The host posts what happened; it takes effect, in order, at the start of the next frame.
class Input {
public:
    // --- For the host. Positions are picture pixels from the top left; `pointer` tells fingers apart.
    static void PostPointerDown(Vec2 pixel, int pointer = 0);
    static void PostPointerMove(Vec2 pixel, int pointer = 0);
    static void PostPointerUp(Vec2 pixel, int pointer = 0);
    // Positive notches turn the wheel away from the user, which scrolls towards the top.
    static void PostWheel(Vec2 pixel, float notches);
    static void PostKey(Key key);
    static void PostText(std::string utf8);
    static void PostDroppedFile(std::filesystem::path file);
    // Ends every press without a tap, as when the application loses focus.
    static void PostCancel();
    // Whether the host should deliver text, and show a keyboard if it has one.
    static bool WantsText();

    // For the frame loop.
    static void Dispatch();

    // --- This frame's state, whatever the pointer is over. The primary pointer is the one that went down first.
    static bool PointerPressed();
    static bool PointerReleased();
    // Also true in the frame of a press that was released at once.
    static bool PointerHeld();
    // In world space.
    static Vec2 PointerPosition();
    static int TouchCount();
    static bool KeyPressed(Key key);

    // When off, further fingers are ignored while one is down. On at the start.
    static void SetMultiTouch(bool enabled);

    static Event<const std::filesystem::path&>& FileDropped();

    static void TakeTextFocus(TextFocus focus);
    // Does nothing unless the owner has the focus.
    static void ReleaseTextFocus(const Component& owner);
};

}  // namespace engine
