/*
 * Merges translation files into the tables of the game and keeps a backup of each table it
 * rewrites. MergeAll goes through the translations, MergeCategory finds the folder of tables for
 * one of them, and ProcessSingleFile merges it into one table. Each level catches the errors of
 * the one below, so a failure costs one table or one category and the run goes on. Counts collects
 * the results, and a single failure makes the whole run return false.
 */
#include "JsonMerger.h"

#include <algorithm>
#include <vector>

#include "TextTable.h"
#include "engine/storage/Files.h"
#include "framework/l10n/LanguageService.h"

namespace spades {
namespace {

namespace fs = std::filesystem;

std::string NameOf(const fs::path& file) {
    return file.filename().string();
}

// Without the backups.
std::vector<fs::path> JsonFilesIn(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        // Backups lie beside their tables. If they were listed, the next run would merge into them
        // and back them up in turn.
        if (file.extension() == ".json" && !file.stem().string().ends_with(LanguageService::kBackupSuffix)) {
            found.push_back(file);
        }
    }
    // A directory is listed in no particular order; sorting makes the runs and their logs
    // comparable.
    std::ranges::sort(found);
    return found;
}

// A copy, so that the table itself is never missing.
void BackUp(const fs::path& table, const std::string& content) {
    // There is one backup for each table, so a second merge replaces it with the result of the
    // first.
    const fs::path backup =
        table.parent_path() / Format("{0}{1}.json", table.stem().string(), LanguageService::kBackupSuffix);
    if (files::Exists(backup)) Log("  删除旧备份文件: {0}", NameOf(backup));
    // Throwing here keeps Merge from rewriting a table that has no backup.
    if (!files::Replace(backup, content)) throw FileError("cannot write " + backup.string());
    Log("  备份原文件: {0} -> {1}", NameOf(table), NameOf(backup));
}

// Both files are read and parsed before anything is written, so an empty table or translation
// leaves the disk as it was.
JsonMerger::Result Merge(const fs::path& table, const fs::path& translation, const std::string& label) {
    const std::optional<std::string> read = files::Read(table);
    if (!read) throw FileError("cannot find " + table.string());
    const std::string& content = *read;
    const TextTable original = ParseJsonToDictionary(content);
    if (original.empty()) {
        // The first message is for a blank file, the second for one without members, such as "{}".
        LogWarning(Trim(content).empty() ? "  跳过空文件: {0}" : "  跳过空JSON文件: {0}", label);
        return JsonMerger::kSkippedAsEmpty;
    }
    // A translation that can't be read counts as an empty one and so as a failure.
    const TextTable translated = ParseJsonToDictionary(files::Read(translation).value_or(""));
    if (translated.empty()) {
        LogError("  翻译文件解析失败或为空: {0}", NameOf(translation));
        return JsonMerger::kFailed;
    }
    BackUp(table, content);
    if (!files::Replace(table, GenerateFormattedJsonString(MergeDictionaries(original, translated)))) {
        return JsonMerger::kFailed;
    }
    Log("  ✓ 成功合并: {0}", label);
    return JsonMerger::kMerged;
}

}  // namespace

bool JsonMerger::MergeJsonFolders() const {
    try {
        if (!fs::is_directory(firstFolderPath)) {
            LogError("第一个JSON文件夹不存在: {0}", firstFolderPath.string());
        } else if (!fs::is_directory(secondFolderPath)) {
            LogError("第二个JSON文件夹不存在: {0}", secondFolderPath.string());
        } else {
            return MergeAll();
        }
    } catch (const std::exception& e) {
        // Gets what the inner handlers don't cover, such as an error while listing the
        // translations.
        LogError("批量合并JSON文件时发生错误: {0}\n", e.what());
    }
    return false;
}

bool JsonMerger::MergeAll() const {
    const std::vector<fs::path> translations = JsonFilesIn(secondFolderPath);
    if (translations.empty()) {
        LogWarning("第二个文件夹中没有找到JSON文件: {0}", secondFolderPath.string());
        // Having nothing to merge isn't a failure.
        return true;
    }
    Log("========== 开始批量合并JSON文件 ==========");
    Log(firstFolderPath.string());
    Log(secondFolderPath.string());
    Log("找到 {0} 个JSON文件需要处理", translations.size());

    Counts counts;
    for (const fs::path& translation : translations) {
        try {
            MergeCategory(translation, counts);
        } catch (const std::exception& e) {
            LogError("处理文件时发生错误: {0}\n{1}", NameOf(translation), e.what());
            // Errors of a single table don't get this far. This one, such as a folder that can't
            // be listed, counts as a failure without a processed table, so the failures can
            // outnumber the tables.
            ++counts.results[kFailed];
        }
    }

    Log("========== 批量合并完成 ==========");
    Log("总处理: {0} 个文件", counts.processed);
    Log("成功合并: {0} 个文件", counts.results[kMerged]);
    Log("跳过空文件: {0} 个文件", counts.results[kSkippedAsEmpty]);
    Log("跳过分类: {0} 个分类", counts.skippedCategories);
    Log("处理失败: {0} 个文件", counts.results[kFailed]);
    return counts.results[kFailed] == 0;
}

void JsonMerger::MergeCategory(const fs::path& translation, Counts& counts) const {
    // "Shop.json" belongs to the folder "Shop". A translation without a folder, or with an empty
    // one, is skipped and doesn't make the run fail.
    const std::string category = translation.stem().string();
    if (!fs::is_directory(firstFolderPath / category)) {
        LogWarning("跳过 '{0}': 在第一个文件夹中未找到对应的子文件夹 '{1}'", NameOf(translation), category);
        ++counts.skippedCategories;
        return;
    }
    const std::vector<fs::path> tables = JsonFilesIn(firstFolderPath / category);
    if (tables.empty()) {
        LogWarning("子文件夹 '{0}' 中没有找到JSON文件", category);
        ++counts.skippedCategories;
        return;
    }
    Log("--- 处理: {0} ---", NameOf(translation));
    Log("对应子文件夹: {0}", category);
    for (const fs::path& table : tables) {
        // The result is the index into the counts, so a new Result needs a larger array.
        ++counts.results[ProcessSingleFile(table, translation, category)];
        ++counts.processed;
    }
}

JsonMerger::Result JsonMerger::ProcessSingleFile(const fs::path& originalFilePath, const fs::path& translationFilePath,
                                                 const std::string& categoryName) {
    try {
        return Merge(originalFilePath, translationFilePath, categoryName + "/" + NameOf(originalFilePath));
    } catch (const std::exception& e) {
        LogError("  处理文件时发生错误: {0}\n  {1}", NameOf(originalFilePath), e.what());
        return kFailed;
    }
}

}  // namespace spades
