#pragma once

#include "framework/Singleton.h"

namespace spades {

// Deals the dealing order to the seats, sorts the hands and turns the user's face up.
class CardController : public Singleton<CardController> {
public:
    // The cards of this round are with the seats.
    bool alreadyGiveCard = false;

    void GiveCardsEachPlayer();
    // The first slot is drawn at the right end of the fan: the right-handed order has the ace of spades there.
    void GiveCardsOrderInHandRight();
    void GiveCardsOrderInHandLeft();

    // At once for a restored round, else card by card.
    void ShowReallyCardFaceOnHand();
    // From here on the round counts as in progress.
    void ShowReallyCardFaceOnHandWithAnime();
};

}  // namespace spades
