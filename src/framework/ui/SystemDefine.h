#pragma once

#include <array>
#include <string_view>

#include "framework/Prelude.h"

namespace engine {
class Node;
}

namespace spades {

// OtherCanvas is the same canvas as BgCanvas.
enum class CanvasType { BgCanvas, GameCanvas, UICanvas, OtherCanvas };

struct SystemDefine {
    static constexpr std::array<std::string_view, 2> Important_Widget_Token{"#", "*"};
    static constexpr std::string_view AssetPathConfiguration = "Configurations/AssetPathConfiguration";
    // Ends the names of the alternative screen set.
    static constexpr std::string_view kAlternativeSuffix = "_NewTheme";

    // Throws while the scene has no node with that canvas's tag.
    static Handle<Node> FindCanvas(CanvasType type);
};

}  // namespace spades
