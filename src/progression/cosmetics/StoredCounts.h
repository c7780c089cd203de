#pragma once

#include <span>
#include <string_view>

// A fixed number of counts in one text preference, such as "1;0;1".
namespace spades {

// Overwrites the counts up to the first part that is no count. A list that is too long is ignored as a whole.
void LoadCounts(std::string_view key, std::string_view separator, std::span<int> counts);
void SaveCounts(std::string_view key, std::string_view separator, std::span<const int> counts);

}  // namespace spades
