/*
 * The command line for the table tools: one of the subcommands merge, export and import is
 * required. The options write straight into the tool objects, whose own defaults hold for whatever
 * isn't given. The exit code is 0 if the operation succeeded and 1 if it failed or threw.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "JsonMerger.h"
#include "NewLanguageOutput.h"
#include "engine/Application.h"
#include "engine/core/Resources.h"
#include "framework/l10n/LanguageService.h"

namespace spades {
namespace {

int Run(int argc, char** argv) {
    JsonMerger merger;
    NewLanguageOutput lists;
    std::filesystem::path assets = "assets";
    int language = static_cast<int>(LanguageType::EN);

    CLI::App app("Tools for the text tables");
    app.require_subcommand(1);
    CLI::App* merge = app.add_subcommand("merge", "Merge each NAME.json into every table of the folder NAME");
    merge->add_option("tables", merger.firstFolderPath, "The folder with a folder of tables for each name");
    merge->add_option("translations", merger.secondFolderPath, "The folder with the translation files");
    CLI::App* exportList = app.add_subcommand("export", "Write a language's texts as a list for translators");
    CLI::App* importList = app.add_subcommand("import", "Turn a translated list into a table");
    importList->add_option("list", lists.readPath, "The translated list");
    // Both commands share these variables, which is possible because only one of them can be
    // chosen.
    for (CLI::App* command : {exportList, importList}) {
        command->add_option("output", lists.outputPath, "The file to write");
        command->add_option("--assets", assets, "The game's asset folder");
        command->add_option("--language", language, "The number of the language that is translated from")
            ->check(CLI::Range(0, kLanguageCount - 1));
    }
    // Returns from Run by itself after a help request or arguments that don't fit.
    CLI11_PARSE(app, argc, argv);

    // Has to come before the work, as the tools report their errors through the log.
    console::Listen([](const LogMessage& message) { std::cerr << message.text << '\n'; });
    // A subcommand is true if it was given. Merging works on its two folders alone, so it needs
    // neither assets nor a language.
    if (*merge) return merger.MergeJsonFolders() ? 0 : 1;

    // The language service keeps its choice in the preferences. They are never saved here, and are not the player's.
    Application::SetDataFolder(assets);
    resources::AddFolder(assets);
    LanguageService::Instance().SetCurrentLanguage(language);
    return (*exportList ? lists.GetJsonValueStr() : lists.ReadToJson()) ? 0 : 1;
}

}  // namespace
}  // namespace spades

int main(int argc, char** argv) {
    try {
        return spades::Run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
