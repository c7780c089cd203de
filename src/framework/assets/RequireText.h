#pragma once

#include <string>

#include "engine/core/Markup.h"
#include "engine/core/Resources.h"
#include "framework/Prelude.h"

namespace spades {

// The content of a text resource that the game cannot do without.
inline std::string RequireText(std::string_view path) {
    std::optional<std::string> text = resources::LoadText(path);
    if (!text) throw AssetError(Format("{0}: no such text", path));
    return std::move(*text);
}

}  // namespace spades
