#pragma once

#include "core/cards/CardsBySuit.h"

namespace spades {

// The cards still in the four hands, as of the last update.
struct GameCardInfo {
    // Above every card's value.
    static constexpr int MaxCardValue = 10'000'000;

    static GameCardInfo& Get() { return PerRun<GameCardInfo>(); }

    // The suits are in the order in which they are met, going through the seats and their slots.
    CardsBySuit leaveCardDic;
    // The highest card of each of those suits.
    Cards topCardList;

    // Empty when the suit is played out.
    static CardHandle TopCard(CardSuit suit);

    static void UpdateTopCardDic();
    static void Revert();
};

}  // namespace spades
