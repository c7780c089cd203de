/*
 * Reads a system locale name into a language and a country.
 */
#include "platform/Device.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace platform {

Locale Locale::Parse(std::string_view name) {
    // Drops the encoding and the modifier: "de_DE.UTF-8" becomes "de_DE".
    const std::string bare(name.substr(0, name.find_first_of(".@")));
    const std::vector<std::string> pieces = engine::Split(engine::ReplaceAll(bare, "-", "_"), "_");
    const auto isLower = [](char c) { return c >= 'a' && c <= 'z'; };
    if (pieces.empty() || pieces[0].size() < 2 || pieces[0].size() > 3 || !std::ranges::all_of(pieces[0], isLower)) {
        return {};
    }
    // The country is taken from the last piece, so "zh-Hant-TW" gives TW, while "zh_Hans" has none
    // because its last piece is too long.
    const bool hasCountry = pieces.size() > 1 && pieces.back().size() == 2;
    return {pieces[0], hasCountry ? engine::ToUpper(pieces.back()) : ""};
}

bool Locale::IsTraditionalChinese() const {
    return language == "zh" && (country == "TW" || country == "HK" || country == "MO");
}

}  // namespace platform
