#pragma once

#include <array>

#include "core/rules/GameTypes.h"

namespace spades {

// The key of a mode's name, among the texts and among the pictures with words.
constexpr const char* ModeKey(GameMode mode) {
    constexpr std::array kKeys{"Solo", "Partner", "Competition"};
    return kKeys.at(static_cast<int>(mode));
}

}  // namespace spades
