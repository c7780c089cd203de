/*
 * Rules suits out for each observing seat, either because another seat showed out of one or
 * because the observer's own cards and the dropped ones account for the whole suit. Entries are
 * only cleared here, never set again, so RevertDic must run before knowledge can start afresh.
 */
#include "core/cards/NewAICardSuitInfo.h"

#include "core/cards/PlayerController.h"
#include "core/rules/GameConst.h"

namespace spades {

bool IsSuitExhausted(int suit, const SuitCounts& own) {
    const GameConst& settings = GameConst::Get();
    const SuitCounts totals = SuitTotals(GameConst::GetGameRule(settings.gameMode));
    // If a suit totals 13, holding 4 with 9 dropped gives 4 + 9 >= 13.
    return own[suit] + settings.dropCardCountList[suit] >= totals[suit];
}

void NewAICardSuitInfo::UpdateCardSuitInfo(int cardOwnerID, int dropCardSuit) {
    const bool showedOut = cardOwnerID >= 0 && dropCardSuit != kNoSuit;
    for (int observer = 0; observer < kSeatCount; ++observer) {
        MayHoldTable& table = cardSuitStateInfoDic[observer];
        if (showedOut && observer != cardOwnerID) table.at(cardOwnerID).at(dropCardSuit) = false;

        const SuitCounts own = PlayerController::Seat(observer).HeldCounts();
        for (int suit = 0; suit < kSuitCount; ++suit) {
            if (!IsSuitExhausted(suit, own)) continue;
            // Offsets from 1 skip the observer's own row: observer 2 clears seats 3, 0 and 1.
            for (int other = 1; other < kSeatCount; ++other) table[(observer + other) % kSeatCount][suit] = false;
        }
    }
}

AllPlayerCardSuitInfo NewAICardSuitInfo::GetAllStateInfo() const {
    AllPlayerCardSuitInfo info;
    info.Init(cardSuitStateInfoDic);
    return info;
}

}  // namespace spades
