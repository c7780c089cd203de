/*
 * Finds and reads asset files by trying a per-run list of folders in order, where the first folder
 * that has the file wins.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/PerRun.h"

namespace engine::resources {
namespace {

namespace fs = std::filesystem;

struct SearchPath {
    std::vector<fs::path> folders;
};

std::vector<fs::path>& Folders() {
    return PerRun<SearchPath>().folders;
}

}  // namespace

void AddFolder(fs::path folder) {
    Folders().insert(Folders().begin(), std::move(folder));
}

std::optional<fs::path> Find(std::string_view path, std::string_view extension) {
    for (const fs::path& folder : Folders()) {
        fs::path file = folder / path;
        // Appends to the name as it stands, so a dot already in the name is kept.
        file += extension;
        if (std::error_code ignored; fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Load(std::string_view path, std::string_view extension) {
    const auto file = Find(path, extension);
    if (!file) return std::nullopt;
    const std::ifstream stream(*file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream content;
    // An empty file gives an empty string, which differs from the empty optional of a file that
    // was not found.
    content << stream.rdbuf();
    return std::move(content).str();
}

std::optional<std::string> LoadText(std::string_view path) {
    auto text = Load(path, ".json");
    // A ".json" in any folder wins over a ".txt", even one in a folder searched earlier.
    return text ? text : Load(path, ".txt");
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    // The set sorts the names and merges those that several folders share.
    std::set<std::string> names;
    for (const fs::path& root : Folders()) {
        std::error_code missingFolder;
        // A root without this folder sets the error code and yields no entries, so the search goes
        // on to the next root.
        for (const auto& entry : fs::directory_iterator(root / folder, missingFolder)) {
            if (entry.path().extension() == extension) names.insert(entry.path().stem());
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace engine::resources
