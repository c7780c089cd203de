#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// A text with its <color=#rrggbb> (or =red),  <b>, <i> and <size=n> tags taken out. A tag that is never closed holds to
// the end. Everything else, other tags and closing tags that close nothing included, is text.
struct RichText {
    struct Span {
        std::string tag;
        // In bytes of the plain text.
        std::size_t begin = 0;
        std::size_t end = std::string::npos;
        Color color;
        float size = 0;
    };

    std::string plain;
    // In the order in which they open, so that a later one overrides an earlier one.
    std::vector<Span> spans;

    static RichText Parse(std::string_view text);
    std::optional<Color> ColorAt(std::size_t byte) const;
};

}  // namespace engine
