#pragma once

#include "framework/Singleton.h"

namespace spades {

// Resets the seats and the table before a deal.
class GameInit : public Singleton<GameInit> {
public:
    // For a new round.
    void GameSmallInit();
    // For a new game, and for the first deal after start-up. Includes the round's reset.
    void GameBigInit();
    // Shows the score panels of the mode.
    void SetPointPanelState();
    // In place of the teams' bids.
    static void ShowBiddingTexts();
};

}  // namespace spades
