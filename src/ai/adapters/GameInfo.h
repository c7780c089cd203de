#pragma once

#include <map>

#include "ai/adapters/CardInfo.h"
#include "ai/library/IGame.h"
#include "core/cards/CardInstance.h"

namespace spades {

// Shows the live table to the rule-based AI.
class GameInfo : public rule_ai::IGame {
public:
    // What the four seats hold now, for AIManager::StartRound.
    static rule_ai::Hands GetICardListArray();

    // Empty for an empty handle.
    rule_ai::CardPtr CardToCardInfo(CardHandle card) const;

    rule_ai::Player CurrentTurn() const override;
    rule_ai::SpadeMode SpadeMode() const override;
    rule_ai::Player TrickBeginner() const override;
    rule_ai::Suit TrickBeginSuit() const override;
    rule_ai::CardPtr TrickBiggestCard() const override;
    rule_ai::Player TrickBiggestPlayer() const override;
    int PenaltyBags() const override;
    int NilBouns() const override;
    int TargetPoint() const override;
    bool IsFirstRound() const override;
    bool IsSpadeBroken() const override;
    const rule_ai::ByPlayer<rule_ai::CardPtr>& TrickCards() const override;
    const rule_ai::ByPlayer<rule_ai::BySuit<bool>>& PlayerNoneSuit() const override;
    int BidValue(rule_ai::Player player) const override;
    int GainValue(rule_ai::Player player) const override;
    std::vector<int> CardValueOnHand(rule_ai::Suit suit) const override;

private:
    // By suit and number, which hold even when the deck's objects are made anew.
    mutable std::map<std::pair<CardSuit, int>, rule_ai::CardPtr> cardInfoDic_;
    mutable rule_ai::ByPlayer<rule_ai::CardPtr> cardArray_;
    mutable rule_ai::ByPlayer<rule_ai::BySuit<bool>> playerNoneSuit_{};
};

}  // namespace spades
