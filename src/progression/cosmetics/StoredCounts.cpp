/*
 * Keeps a row of counts as one joined string in the preferences, so loading needs the separator
 * used for saving.
 */
#include "progression/cosmetics/StoredCounts.h"

#include "engine/core/Strings.h"
#include "engine/storage/Prefs.h"
#include "framework/Prelude.h"

namespace spades {

void LoadCounts(std::string_view key, std::string_view separator, std::span<int> counts) {
    const std::vector<std::string> parts = Split(Prefs::GetString(key), separator);
    if (parts.size() > counts.size()) return;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::optional<int> count = ParseInt(parts[i]);
        // Counts read before a bad part stay: "3,x,5" sets the first and leaves the others as they
        // were.
        if (!count || *count < 0) return;
        counts[i] = *count;
    }
}

void SaveCounts(std::string_view key, std::string_view separator, std::span<const int> counts) {
    std::vector<std::string> parts;
    for (const int count : counts) parts.push_back(std::to_string(count));
    Prefs::SetString(key, Join(parts, separator));
}

}  // namespace spades
