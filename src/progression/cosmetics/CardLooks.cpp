/*
 * Goes over the cards on the table and redraws those already showing the side whose design
 * changed, so no card is turned over.
 */
#include "progression/cosmetics/CardLooks.h"

#include "core/cards/CardInstance.h"
#include "core/cards/PlayerController.h"
#include "core/cards/PlayerInfo.h"
#include "core/rules/GameController.h"

namespace spades {
namespace {

Cards CardsInHands() {
    Cards cards;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const Cards held = PlayerController::Seat(seat).HeldCards();
        cards.insert(cards.end(), held.begin(), held.end());
    }
    return cards;
}

}  // namespace

void RedrawCardFaces() {
    // The braces hold copies of both lists, so the loop walks a snapshot of the hands and the
    // trick.
    for (const Cards& cards : {CardsInHands(), GameController::GetInstance().cardsInDropPool}) {
        for (const CardHandle& card : cards) {
            if (card && card->isShowingCardFace) card->ShowReallyCardFace();
        }
    }
}

void RedrawCardBacks() {
    for (const CardHandle& card : CardsInHands()) {
        if (!card->isShowingCardFace) card->BackBackCardFace();
    }
}

}  // namespace spades
