/*
 * Takes a snapshot of the cards left in the hands, which TopCard then reads, so UpdateTopCardDic
 * must run again after a hand changes.
 */
#include "core/cards/GameCardInfo.h"

#include "core/cards/PlayerController.h"

namespace spades {

CardHandle GameCardInfo::TopCard(CardSuit suit) {
    const std::span<const CardHandle> left = Get().leaveCardDic.Of(suit);
    return left.empty() ? nullptr : left.back();
}

void GameCardInfo::UpdateTopCardDic() {
    Revert();
    GameCardInfo& info = Get();
    for (const Handle<PlayerInfo>& player : PlayerController::GetInstance().playerInfos) {
        for (const CardHandle& card : player->cardsInHand) {
            // The slots of played cards are empty, and Add reads the suit through the handle.
            if (card) info.leaveCardDic.Add(card);
        }
    }
    // Groups ascend by number, so the last card is the highest.
    for (const CardsBySuit::Group& group : info.leaveCardDic) info.topCardList.push_back(group.cards.back());
}

void GameCardInfo::Revert() {
    Get().leaveCardDic.Clear();
    Get().topCardList.clear();
}

}  // namespace spades
