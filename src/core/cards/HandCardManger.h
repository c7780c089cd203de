#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/rules/GameTypes.h"

namespace engine {
class JsonRecord;
}

namespace spades {

struct PlayerCardInfo {
    std::vector<int> Spades;
    std::vector<int> Hearts;
    std::vector<int> Diamonds;
    std::vector<int> Clubs;

    void Describe(engine::JsonRecord& r);
};

struct HandCardInfo {
    std::array<PlayerCardInfo, kSeatCount> players;

    void Describe(engine::JsonRecord& r);
};

// A file format for writing down four hands by hand. The game itself neither writes nor reads it.
class HandCardManger {
public:
    HandCardInfo handCardInfo;

    // Writes four empty hands.
    void SavePlayerMove();
    static void WriteToFile(std::string_view result);
    // Throws when the file is damaged.
    void LoadHandCardInfo();
};

}  // namespace spades
