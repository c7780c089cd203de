#pragma once

#include "core/cards/AllPlayerCardSuitInfo.h"
#include "framework/SingletonMono.h"

namespace spades {

// Whether an observer who holds `own` can tell that nobody else has the suit of that CardSuit value.
bool IsSuitExhausted(int suit, const SuitCounts& own);

// What each seat can tell of the other hands from its own and from the cards played.
class NewAICardSuitInfo : public SingletonMono<NewAICardSuitInfo> {
public:
    SuitKnowledge cardSuitStateInfoDic = kNoSuitKnowledge;

    static SuitKnowledge GetANewStateInfoDic() { return kNoSuitKnowledge; }
    void RevertDic() { cardSuitStateInfoDic = kNoSuitKnowledge; }
    // After a play: the seat (or -1) showed out of the suit of that CardSuit value (or kNoSuit).
    void UpdateCardSuitInfo(int cardOwnerID, int dropCardSuit);
    const MayHoldTable& GetCardSuitState(int playerID) const { return cardSuitStateInfoDic.at(playerID); }
    AllPlayerCardSuitInfo GetAllStateInfo() const;
};

}  // namespace spades
