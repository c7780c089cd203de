#pragma once

#include "core/cards/CardsBySuit.h"

namespace spades {

class SimpleAI;

// One seat: its hand, its bid and tricks, and what it may play.
class PlayerInfo : public Component {
public:
    explicit PlayerInfo(int seat) : playerID(seat) {}

    const int playerID;
    // 0 is nil.
    int bidNumber = 0;
    bool isBlindNil = false;
    bool hasBeenCallBid = false;
    // Tricks taken in this round.
    int getCardTrick = 0;

    Hand cardsInHand;
    // The held cards by suit; at the deal or a restore, the shortest suit comes first.
    CardsBySuit handCardInfoDic;
    LegalSuits legalCardSuits{};
    // In slot order.
    Cards legalCards;

    // The seat has played to the current trick, and what.
    bool hasBeenDropCard = false;
    CardHandle dropCardThisTurn;

    // Where emotions appear, in world space.
    Vec3 tokenPos{0};
    bool isPlayEmotion = false;

    SimpleAI& MySimpleAI() const;
    // The seat's hand area on the table screen.
    Handle<Node> HandCardsArea() const;
    // The cards of the occupied slots, in slot order.
    Cards HeldCards() const;
    SuitCounts HeldCounts() const;

    // Neither touches the hand.
    void PlayerInfoSmallInit();
    void PlayerInfoBigInit() { PlayerInfoSmallInit(); }

    void InitHandCardInfo() { handCardInfoDic = GetCardInfoDic(); }
    CardsBySuit GetCardInfoDic() const;
    // From handCardInfoDic only; the caller empties the slot.
    void RemoveCardFromHand(CardHandle card) { handCardInfoDic.Remove(card); }

    // The legal suits and cards of this turn; the led suit's order index counts only when a card has been led.
    void SetLegalCardSuit(int cardSuitIndex);
    void SetLegalCardsList();
    // Notes where the seat's bid token is.
    void SetTransform();
};

}  // namespace spades
