#pragma once

#include <fmt/format.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

// Fills "{0}", "{1}", ... of a format known only at run time. Without arguments the text stays as it is.
std::string Format(std::string_view format, const auto&... args) {
    if constexpr (sizeof...(args) == 0) {
        return std::string(format);
    } else {
        return fmt::vformat(format, fmt::make_format_args(args...));
    }
}

std::string_view Trim(std::string_view text);
// Keeps empty pieces: "a,,b" gives three.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// The pieces between runs of white space.
std::vector<std::string> Words(std::string_view text);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// The whole (trimmed) text as a number, whatever the locale.
std::optional<int> ParseInt(std::string_view text);
std::optional<long long> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// These work on Unicode characters; invalid UTF-8 is replaced first.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
int CharacterCount(std::string_view text);
std::string FirstCharacters(std::string_view text, int count);

// The qualified name of a type, such as "engine::Node".
std::string TypeName(const std::type_info& type);

}  // namespace engine
