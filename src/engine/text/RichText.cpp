/*
 * Takes the markup out of a text in one pass and keeps it as spans over the plain bytes that
 * remain. An opening tag pushes a span whose end stays at npos while it is open, and a closing tag
 * ends the latest open span of its name. Colours are looked up afterwards by byte.
 */
#include "engine/text/RichText.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace engine {

namespace {

constexpr float kLargestSize = 1000;

std::optional<Color> ParseColor(std::string_view value) {
    constexpr std::pair<std::string_view, std::string_view> kNamed[]{{"red", "#f00"},   {"green", "#008000"},
                                                                     {"blue", "#00f"},  {"yellow", "#ff0"},
                                                                     {"white", "#fff"}, {"black", "#000"}};
    for (const auto& [name, code] : kNamed) {
        if (value == name) return Color::Parse(code);
    }
    return Color::Parse(value);
}

std::optional<RichText::Span> ParseOpeningTag(std::string_view content) {
    if (content == "b" || content == "i") return RichText::Span{.tag = std::string(content)};

    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view name = content.substr(0, equals);
    const std::string value = ReplaceAll(std::string(content.substr(equals + 1)), "\"", "");
    if (name == "color") {
        if (const auto color = ParseColor(value)) return RichText::Span{.tag = "color", .color = *color};
    } else if (name == "size") {
        // A value that is no number becomes 0 and fails the range below, so the whole tag stays in
        // the text.
        const float size = ParseFloat(value).value_or(0);
        if (size >= 1 && size <= kLargestSize) return RichText::Span{.tag = "size", .size = size};
    }
    return std::nullopt;
}

// False when what stood between the brackets is no tag.
bool ApplyTag(RichText& rich, std::string_view content) {
    if (content.starts_with('/')) {
        // Searched from the back: with two b tags open, the inner one closes first. Other names
        // are passed over, so tags may overlap.
        const auto open = std::find_if(rich.spans.rbegin(), rich.spans.rend(), [&](const RichText::Span& span) {
            return span.end == std::string::npos && span.tag == content.substr(1);
        });
        if (open == rich.spans.rend()) return false;
        open->end = rich.plain.size();
        return true;
    }
    std::optional<RichText::Span> span = ParseOpeningTag(content);
    if (!span) return false;
    // Offsets count plain bytes: b opened after "a" and closed after "abc" covers 1 to 3, the end
    // excluded.
    span->begin = rich.plain.size();
    rich.spans.push_back(std::move(*span));
    return true;
}

}  // namespace

RichText RichText::Parse(std::string_view text) {
    RichText rich;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t end = text[at] == '<' ? text.find('>', at) : std::string_view::npos;
        if (end != std::string_view::npos && ApplyTag(rich, text.substr(at + 1, end - at - 1))) {
            at = end;
        } else {
            // Only this byte is kept and the search goes on right behind it, so a tag after a
            // stray bracket is still found.
            rich.plain += text[at];
        }
    }
    // Open spans get a real end only now, because ApplyTag tells open from closed by npos.
    for (Span& span : rich.spans) span.end = std::min(span.end, rich.plain.size());
    return rich;
}

std::optional<Color> RichText::ColorAt(std::size_t byte) const {
    std::optional<Color> color;
    for (const Span& span : spans) {
        if (span.tag == "color" && span.begin <= byte && byte < span.end) color = span.color;
    }
    return color;
}

}  // namespace engine
