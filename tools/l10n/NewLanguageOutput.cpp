/*
 * Writes the texts of the current language as one list, and makes a table from such a list once it
 * is translated. The list holds no keys: a text belongs to the key at the same position in
 * LanguageService::Keys(), so export and import need the same keys in the same order. Both end in
 * WriteToFile, which refuses an existing output.
 */
#include "NewLanguageOutput.h"

#include "TextTable.h"
#include "engine/storage/Files.h"
#include "framework/assets/RequireText.h"
#include "framework/l10n/LanguageService.h"

namespace spades {
namespace {

constexpr std::string_view kSeparator = "\n--------------------------------\n";
// Every table that comes back begins with the name of its language, for the developer to correct.
constexpr std::string_view kLanguageKey = "语言";
constexpr std::string_view kLanguageName = "孟加拉语";

std::vector<std::string> Pieces(std::string list) {
    // The separator has plain line breaks, so Windows ones would keep it from matching.
    list = ReplaceAll(std::move(list), "\r\n", "\n");
    // An editor may have cut the last line break, and the last separator would then stay in the
    // text.
    if (list.ends_with(Trim(kSeparator))) list += '\n';
    std::vector<std::string> pieces = Split(list, kSeparator);
    std::erase(pieces, "");
    return pieces;
}

}  // namespace

bool NewLanguageOutput::GetJsonValueStr() const {
    const LanguageService& service = LanguageService::Instance();
    std::string list;
    for (const std::string& key : service.Keys()) list.append(service.GetStringByKey(key)).append(kSeparator);
    return WriteToFile(list);
}

bool NewLanguageOutput::ReadToJson() const {
    const std::optional<std::string> file = files::Read(readPath);
    const std::vector<std::string> pieces = Pieces(file ? *file : RequireText(readPath));
    const std::vector<std::string>& keys = LanguageService::Instance().Keys();
    // Too few texts would leave keys without one; surplus texts are ignored.
    if (pieces.size() < keys.size()) {
        LogError("{0} has {1} texts, but there are {2} keys", readPath, pieces.size(), keys.size());
        return false;
    }

    TextTable table;
    table.emplace_back(kLanguageKey, kLanguageName);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The language's name already stands first. Its piece is passed over but still counts, so
        // the later texts keep their keys.
        if (keys[i] != kLanguageKey) table.emplace_back(Escaped(keys[i]), Escaped(pieces[i]));
    }
    if (!WriteToFile(GenerateFormattedJsonString(table))) return false;
    LogError("{0} Done", outputPath.string());
    return true;
}

bool NewLanguageOutput::WriteToFile(std::string_view valueStr) const {
    if (!files::Exists(outputPath)) return files::Replace(outputPath, valueStr);
    LogError("File already exists, please delete it before output!");
    return false;
}

}  // namespace spades
