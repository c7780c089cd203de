#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace spades {

// Turns the texts of the current language into a plain list for translators, and their list back into a table.
// Each operation tells whether it wrote the output, and never overwrites a file.
struct NewLanguageOutput {
    // The translated list: a file, or else a text resource.
    std::string readPath = "Language";
    std::filesystem::path outputPath = "Assets/Language.json";

    bool GetJsonValueStr() const;
    bool ReadToJson() const;
    bool WriteToFile(std::string_view valueStr) const;
};

}  // namespace spades
