#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Time.h"

namespace spades {

struct Options {
    struct Size {
        int width = 0;
        int height = 0;
    };

    std::optional<Size> size;
    // Empty for the user's own.
    std::filesystem::path dataFolder;
    // Empty for the one among the assets.
    std::filesystem::path deploymentFile;
    // Whether the console reaches standard error; test mode sends it there too.
    bool verbose = false;

    // These reach what no player is assigned, and store nothing.
    bool alternativeScreens = false;
    bool libraryAi = false;
    bool testMode = false;

    // The driver's. Whatever is left out is as on this desktop.
    std::optional<std::uint64_t> seed;
    std::optional<engine::DateTime> clock;
    std::string locale;
    int insetTop = 0;
    int insetBottom = 0;
};

// The options that this run was started with.
Options& RunOptions();

}  // namespace spades
