#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace platform {

// Keeps the keys from the screens below a page, until the page releases the text focus.
inline void CatchBackKey(engine::Handle<engine::Component> page, std::function<void()> onBack) {
    const auto onKey = [onBack = std::move(onBack)](engine::Key key) {
        if (key == engine::Key::Back) onBack();
    };
    engine::Input::TakeTextFocus({.owner = page, .onText = [](std::string_view) {}, .onKey = onKey, .onLost = [] {}});
}

}  // namespace platform
