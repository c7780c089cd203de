#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ai/library/Common.h"

namespace Vantrel::Exp::AI {

class ICard {
public:
    virtual ~ICard() = default;

    virtual Suit GetRealCardSuit() const = 0;
    virtual int GetRealRank() const = 0;

    // "SPADES__1"
    std::string ToString() const {
        return std::string(kSuitNames[GetRealCardSuit()]) + "__" + std::to_string(GetRealRank());
    }
};

// Empty stands for "no card".
using CardPtr = std::shared_ptr<const ICard>;
using CardPtrs = std::vector<CardPtr>;
using Hands = ByPlayer<CardPtrs>;

class BaseCard : public ICard {
public:
    BaseCard(Suit suit, int rank) : suit_(suit), rank_(rank) {}

    Suit GetRealCardSuit() const override { return suit_; }
    int GetRealRank() const override { return rank_; }

private:
    Suit suit_;
    int rank_;
};

// The card's rank as a number that compares the way the cards do.
inline int Height(const CardPtr& card) {
    return AceHigh(card->GetRealRank());
}

namespace CardHelper {

// Whether `card` still wins when `other` is played after it.
inline bool BiggerThanFollow(const ICard& card, const ICard& other) {
    if (card.GetRealCardSuit() != other.GetRealCardSuit()) return other.GetRealCardSuit() != Suit::SPADES;
    return card.GetRealRank() == kAceRank || card.GetRealRank() > AceHigh(other.GetRealRank());
}

}  // namespace CardHelper

}  // namespace Vantrel::Exp::AI
