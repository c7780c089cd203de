/*
 * Parses hexadecimal colour text, giving nothing for a wrong length or digit.
 */
#include "engine/core/Color.h"

#include <array>
#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() == 3 ? 1 : 2;
    // Alpha is preset, so the forms with three or six digits come out opaque.
    std::array<int, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned char value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // A single digit is doubled: "8" becomes 8 * 0x11 = 0x88, and "f" becomes 255.
        channels[i] = digits == 1 ? value * 0x11 : value;
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace engine
