#pragma once

#include <string>

#include "engine/core/Random.h"

namespace drive {

// An ordinary player who needs no script: from whatever is on the screen it gets back to the table, bids and plays
// legal cards, all through posted input. It works under the driver and in a window.
class AutoPlayer {
public:
    // Call it before each frame.
    void Act();
    // How many times it has seen a round reach its score board.
    int RoundsFinished() const { return roundsFinished_; }

private:
    bool PlayCard();
    void LeaveScreen();

    engine::RandomGenerator random_{1};
    std::string state_;
    float untilNextMove_ = 0;
    int triesToLeave_ = 0;
    int roundsFinished_ = 0;
};

}  // namespace drive
