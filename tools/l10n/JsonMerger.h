#pragma once

#include <filesystem>
#include <string>

namespace spades {

// Merges each translation file into every table of the folder that has its name, leaving "_old" backups.
class JsonMerger {
public:
    enum Result { kMerged, kSkippedAsEmpty, kFailed };

    // One sub-folder of tables for each category.
    std::filesystem::path firstFolderPath = "Assets/Json/Languages";
    // One translation file for each category.
    std::filesystem::path secondFolderPath = "Assets/Json/Translations";

    // Whether nothing failed.
    bool MergeJsonFolders() const;
    static Result ProcessSingleFile(const std::filesystem::path& originalFilePath,
                                    const std::filesystem::path& translationFilePath, const std::string& categoryName);

private:
    struct Counts {
        int processed = 0;
        int results[3]{};
        int skippedCategories = 0;
    };

    bool MergeAll() const;
    void MergeCategory(const std::filesystem::path& translation, Counts& counts) const;
};

}  // namespace spades
