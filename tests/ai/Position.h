#pragma once

#include "ai/SimulatedTable.h"

namespace test {

// A moment of a round at which seat 0 has to play.
struct Position {
    std::array<const char*, spades::kSeatCount> hands{};
    // What the seats before it have played.
    const char* trick = "";
    std::array<int, spades::kSeatCount> bids{3, 3, 3, 3};
    std::array<int, spades::kSeatCount> tricks{};
    spades::GameMode mode = spades::GameMode::Part;
    bool spadesBroken = true;

    spades::TableView View() const {
        spades::TableView view{.mode = mode, .spadesBroken = spadesBroken, .trick = ParseCards(trick)};
        for (int seat = 0; seat < spades::kSeatCount; ++seat) {
            view.seats[seat] = {SetOf(hands[seat] ? hands[seat] : ""), bids[seat], tricks[seat]};
            view.turnsCount += tricks[seat];
        }
        return view;
    }
};

}  // namespace test
