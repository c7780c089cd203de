/*
 * Trims, splits, joins, parses and changes the case of text. The number parsers share one template
 * that must consume the whole trimmed text. The functions that work on characters first pass their
 * input through ValidUtf8, because the GLib calls behind them expect valid UTF-8, and hold GLib's
 * buffers in an owner that frees them once the result is copied.
 */
#include "engine/core/Strings.h"

#include <cxxabi.h>
#include <glib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";

using GlibText = std::unique_ptr<char, decltype(&g_free)>;

GlibText Own(char* text) {
    return {text, &g_free};
}

GlibText ValidUtf8(std::string_view text) {
    // An empty view may have a null data pointer, so a literal stands in for it.
    return Own(g_utf8_make_valid(text.empty() ? "" : text.data(), static_cast<gssize>(text.size())));
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus, so "+5" is parsed as "5". In "+-5" the plus stays, which
    // makes the parse fail instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early counts as failure, so "12px" is no number; neither is a value too large for
    // the type.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at once without moving on, so it skips the loop and the text
    // comes back as one piece.
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // What follows the last separator is added even when empty: "a," gives "a" and "", and an
    // empty text gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    // The text begins with the word just stored, so dropping that many characters and trimming
    // leads to the next one.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    }
    return words;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    return text.find(from) == std::string::npos ? text : Join(Split(text, from), to);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<long long> ParseLong(std::string_view text) {
    return Parse<long long>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = Parse<float>(text);
    // from_chars also accepts "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string ToUpper(std::string_view text) {
    return Own(g_utf8_strup(ValidUtf8(text).get(), -1)).get();
}

std::string ToLower(std::string_view text) {
    return Own(g_utf8_strdown(ValidUtf8(text).get(), -1)).get();
}

int CharacterCount(std::string_view text) {
    return static_cast<int>(g_utf8_strlen(ValidUtf8(text).get(), -1));
}

std::string FirstCharacters(std::string_view text, int count) {
    // The end must lie within the text, so the count is limited to its length; a negative count
    // gives an empty string.
    return Own(g_utf8_substring(ValidUtf8(text).get(), 0, std::clamp(count, 0, CharacterCount(text)))).get();
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

}  // namespace engine
