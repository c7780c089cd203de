#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

// The records of a developers' asset server. The game itself never contacts one, so the addresses are empty.
namespace spades::Tool {

struct Config {
    static Config& Get();

    static constexpr const char* ServerURL = "";

    engine::Rect WindowRect{300, 300, 800, 600};
    std::string configURL;
    std::string fileDowdload;
    bool retainCache = true;
};

struct AssetItem {
    int grade = 0;
    std::string name, type, node, url, synopsis, describe;
};

struct AssetConfig {
    std::vector<AssetItem> AssetList;
};

struct GradeConfig {
    std::vector<std::string> goodList, badList;
};

}  // namespace spades::Tool
