#pragma once

#include <string>

namespace spades {

// The advert configuration that the SDK starts with, for the user's experiment groups. The ad-unit ids are the
// deployment's.
struct LocalAdConfig {
    static LocalAdConfig Build();

    // JSON.
    std::string text;
    // Ends the placement names of a user in an experiment.
    std::string extraStr;
};

}  // namespace spades
