/*
 * Plain values that describe how a text looks, each with a default, so that a caller sets just the
 * fields that differ from a regular, centred, unwrapped text of size 40.
 */
#pragma once

#include <string>

namespace engine {

struct TextStyle {
    enum class Weight { Regular, Bold, Black };
    enum class Align { Center, Left, Right, Start };
    enum class VerticalAlign { Middle, Top, Bottom };

    std::string font = "Lato";
    float size = 40;
    // 0 for a text that does not shrink.
    float minSize = 0;
    Weight weight = Weight::Regular;
    bool italic = false;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    float lineSpacing = 1;
    bool markup = true;
};

}  // namespace engine
