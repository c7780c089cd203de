/*
 * Reads, merges and writes tables as lines of text and not as a JSON document. Keys and texts keep
 * their escapes from ParseJsonToDictionary through MergeDictionaries to
 * GenerateFormattedJsonString, which adds only the quotes around them. Whatever goes into a table
 * must therefore be escaped already.
 */
#include "TextTable.h"

#include <algorithm>

#include "engine/storage/Json.h"

namespace spades {
namespace {

bool Has(const TextTable& table, const std::string& key) {
    return std::ranges::count(table, key, &TextTable::value_type::first) > 0;
}

// A replaced text keeps its entry's place, and so a key stays unique.
void Put(TextTable& table, const std::string& key, const std::string& text) {
    const auto found = std::ranges::find(table, key, &TextTable::value_type::first);
    if (found == table.end()) {
        table.emplace_back(key, text);
    } else {
        found->second = text;
    }
}

// As written where that is valid JSON.
std::string Valid(std::string_view written) {
    try {
        Json::Parse(Format("\"{0}\"", written));
        return std::string(written);
    } catch (const JsonError&) {
        return Escaped(written);
    }
}

std::string_view Without(std::string_view text, std::string_view prefix, std::string_view suffix) {
    if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
    if (text.ends_with(suffix)) text.remove_suffix(suffix.size());
    return text;
}

void ParseLine(std::string_view line, TextTable& table) {
    const std::size_t open = line.find('"');
    if (open == line.npos) return;
    // A backslash takes the next character with it, so \" doesn't end the key. After a backslash
    // at the line's end `close` lies past the line, the search for the colon finds nothing, and
    // the line is ignored.
    std::size_t close = open + 1;
    while (close < line.size() && line[close] != '"') close += line[close] == '\\' ? 2 : 1;
    const std::size_t colon = line.find(':', close);
    if (colon == line.npos) return;

    // The value runs to the end of the line, not to the next quote, so quotes within it survive:
    // 5" wide becomes 5\" wide in Valid. The comma goes first, as it hides the closing quote.
    const std::string_view value = Trim(Without(Trim(line.substr(colon + 1)), "", ","));
    Put(table, Valid(line.substr(open + 1, close - open - 1)), Valid(Without(value, "\"", "\"")));
}

}  // namespace

std::string Escaped(std::string_view text) {
    return std::string(Without(Json(text).Write(), "\"", "\""));
}

TextTable ParseJsonToDictionary(std::string_view jsonContent) {
    const std::string body = ReplaceAll(std::string(Without(Trim(jsonContent), "{", "}")), "\r", "\n");
    TextTable table;
    for (const std::string& line : Split(body, "\n")) ParseLine(line, table);
    return table;
}

TextTable MergeDictionaries(const TextTable& first, const TextTable& second) {
    TextTable merged;
    // With L, a, b and a second table of b, c the result is L, b, c, a. If the second table has
    // the first key too, its own order decides.
    if (first.size() == 1 || (!first.empty() && !Has(second, first.front().first))) merged.push_back(first.front());
    for (const auto& [key, text] : second) Put(merged, key, text);
    for (const auto& entry : first) {
        if (!Has(merged, entry.first)) merged.push_back(entry);
    }
    return merged;
}

std::string GenerateFormattedJsonString(const TextTable& table) {
    std::string json = "{\n";
    for (const auto& entry : table) {
        json += Format("    \"{0}\": \"{1}\"{2}\n", entry.first, entry.second, &entry == &table.back() ? "" : ",");
    }
    return json + "}";
}

}  // namespace spades
