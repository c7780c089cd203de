#pragma once

#include <array>

namespace spades {

// Seat 0 is the user, at the bottom; play goes by rising seat number. In the team modes 0 and 2 play against 1 and 3.
inline constexpr int kSeatCount = 4;
inline constexpr int kUserSeat = 0;
inline constexpr int kPartnerSeat = 2;
inline constexpr int kTricksPerRound = 13;

enum class GameMode { Solo, Part, Comp };
inline constexpr std::array kGameModes{GameMode::Solo, GameMode::Part, GameMode::Comp};

// Which deck is played with.
enum class GameRule { Normal, newYorkCity };

enum class AiTpye { Junior, Senior };

constexpr bool IsTeamMode(GameMode mode) {
    return mode != GameMode::Solo;
}

// A side is what keeps a score: a seat in Solo, else a team. Side 0 is always the user's.
constexpr int SideCount(GameMode mode) {
    return IsTeamMode(mode) ? 2 : kSeatCount;
}

constexpr int SideOf(int seat, GameMode mode) {
    return seat % SideCount(mode);
}

constexpr int PartnerOf(int seat) {
    return (seat + 2) % kSeatCount;
}

}  // namespace spades
