#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/Prelude.h"

namespace spades {

// Keys and texts in file order, each as it stands between its quotes, escapes included.
using TextTable = std::vector<std::pair<std::string, std::string>>;

// The text as it has to stand between the quotes of a JSON string.
std::string Escaped(std::string_view text);

// Reads one member a line and ignores any other line, so that a translator's missing comma or stray quote does no harm.
TextTable ParseJsonToDictionary(std::string_view jsonContent);
// The second table's texts win. Its entries come after the first table's first entry, and before the others.
TextTable MergeDictionaries(const TextTable& first, const TextTable& second);
std::string GenerateFormattedJsonString(const TextTable& table);

}  // namespace spades
