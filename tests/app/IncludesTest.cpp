#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/BuildInfo.h"

// What the build cannot see of the rules for includes: the layers themselves are held by the include paths.
namespace spades {
namespace {

namespace fs = std::filesystem;

struct Include {
    bool quoted;
    std::string name;
};

// Every file of src/ by its name there, with what it includes.
std::map<std::string, std::vector<Include>> ReadSources() {
    const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    const fs::path root = SourceFolder() / "src";
    std::map<std::string, std::vector<Include>> sources;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".h" && file.extension() != ".cpp") continue;
        std::vector<Include>& includes = sources[file.lexically_relative(root).generic_string()];
        std::ifstream in(file);
        std::smatch found;
        for (std::string line; std::getline(in, line);) {
            if (std::regex_search(line, found, directive)) includes.push_back({found[1] == "\"", found[2]});
        }
    }
    return sources;
}

bool IsHeader(const std::string& name) {
    return name.ends_with(".h");
}

// Depth first: a header met again while it is still being followed closes a cycle.
void FindCycles(const std::map<std::string, std::vector<Include>>& sources, const std::string& header,
                std::map<std::string, bool>& following, std::vector<std::string>& path,
                std::vector<std::string>& cycles) {
    following[header] = true;
    path.push_back(header);
    for (const Include& include : sources.at(header)) {
        if (!include.quoted || !sources.contains(include.name)) continue;
        const auto seen = following.find(include.name);
        if (seen == following.end()) {
            FindCycles(sources, include.name, following, path, cycles);
        } else if (seen->second) {
            std::string cycle;
            for (auto step = std::ranges::find(path, include.name); step != path.end(); ++step) cycle += *step + " > ";
            cycles.push_back(cycle + include.name);
        }
    }
    path.pop_back();
    following[header] = false;
}

TEST(IncludesTest, HeadersFormNoCycles) {
    const auto sources = ReadSources();
    ASSERT_TRUE(sources.contains("engine/Application.h"));
    std::map<std::string, bool> following;
    std::vector<std::string> path;
    std::vector<std::string> cycles;
    for (const auto& [name, includes] : sources) {
        if (IsHeader(name) && !following.contains(name)) FindCycles(sources, name, following, path, cycles);
    }
    EXPECT_EQ(cycles, std::vector<std::string>());
}

TEST(IncludesTest, LibraryHeadersStayInTheFilesThatWrapThem) {
    // glm and fmt are part of the interfaces; the standard library and the system are no library here.
    const std::regex library("^(SDL|pango|cairo|librsvg|glib|AL/|pugixml|curl/|nlohmann/|CLI/)");
    std::set<std::string> leaks;
    for (const auto& [name, includes] : ReadSources()) {
        if (!IsHeader(name)) continue;
        for (const Include& include : includes) {
            if (!include.quoted && std::regex_search(include.name, library)) leaks.insert(name + ": " + include.name);
        }
    }
    EXPECT_EQ(leaks, std::set<std::string>());
}

}  // namespace
}  // namespace spades
