#pragma once

#include "ai/library/ICard.h"

namespace Vantrel::Exp::AI {

// The table, as the host shows it to the library. What is returned by reference holds until the next call.
class IGame {
public:
    virtual ~IGame() = default;

    // The seat that the library is deciding for.
    virtual Player CurrentTurn() const = 0;
    virtual AI::SpadeMode SpadeMode() const = 0;

    virtual Player TrickBeginner() const = 0;
    // Meaningful once the lead is down.
    virtual Suit TrickBeginSuit() const = 0;
    // The card that is winning the trick and its seat; empty and Player while no card is on the table.
    virtual CardPtr TrickBiggestCard() const = 0;
    virtual Player TrickBiggestPlayer() const = 0;

    // The rules: the bag penalty's value, the nil bonus and the goal score.
    virtual int PenaltyBags() const = 0;
    virtual int NilBouns() const = 0;
    virtual int TargetPoint() const = 0;

    // True during the round's first trick.
    virtual bool IsFirstRound() const = 0;
    virtual bool IsSpadeBroken() const = 0;
    // Empty for a seat that has not played to this trick.
    virtual const ByPlayer<CardPtr>& TrickCards() const = 0;
    // True where a seat is known to hold no card of a suit.
    virtual const ByPlayer<BySuit<bool>>& PlayerNoneSuit() const = 0;

    // 0 is nil.
    virtual int BidValue(Player player) const = 0;
    // Tricks taken in this round.
    virtual int GainValue(Player player) const = 0;
    // The ranks that are still in any hand, from the ace down.
    virtual std::vector<int> CardValueOnHand(Suit suit) const = 0;
};

}  // namespace Vantrel::Exp::AI
