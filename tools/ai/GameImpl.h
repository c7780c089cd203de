/*
 * Keeps the state of one table and presents it to the AI library through IGame and IScore. The
 * code that runs the table writes the public fields directly, while the overrides only read them.
 * The unplayed ranks are private, since they have to shrink together with the hands, and
 * RemoveCard does both.
 */
#pragma once

#include "ai/library/IGame.h"
#include "ai/library/IScore.h"

namespace Vantrel::Exp::AI::Example {

class CardImpl : public BaseCard {
public:
    using BaseCard::BaseCard;
};

// Always a fresh game.
class ScoreImpl : public IScore {
public:
    int TotalScore(Player) const override { return 0; }
    int TeamTotalScore(int) const override { return 0; }
    int TotalBags(Player) const override { return 0; }
};

// The harness's table: one round of a team game.
class GameImpl : public IGame {
public:
    Hands playerCards;
    ByPlayer<int> bids{};
    ByPlayer<int> gains{};
    // Null between tricks; trickBiggestPlayer then still names the last winner.
    CardPtr trickBiggestCard;
    Player trickBiggestPlayer = Player::Opponent1;
    // The cards of the current trick.
    ByPlayer<CardPtr> playerOutput;
    // True once a player has failed to follow that suit; it stays so until Reset.
    ByPlayer<BySuit<bool>> playerNoneSuit{};
    Player currentTurn = Player::Opponent1;
    Player trickBeginner = Player::Opponent1;
    // A mere starting value: the first card of a trick replaces it.
    Suit trickBeginSuit = Suit::HEARTS;
    bool isFirstRound = true;
    bool isSpadeBroken = false;

    // For a new round; the turn and the trick stay as they are.
    void Reset();
    void NextTurn() { currentTurn = DealerExtensions::Next(currentTurn); }
    // Moves the card from the hand to the trick.
    void RemoveCard(Player player, const CardPtr& card);

    Player CurrentTurn() const override { return currentTurn; }
    AI::SpadeMode SpadeMode() const override { return AI::SpadeMode::Partner; }
    Player TrickBeginner() const override { return trickBeginner; }
    Suit TrickBeginSuit() const override { return trickBeginSuit; }
    CardPtr TrickBiggestCard() const override { return trickBiggestCard; }
    Player TrickBiggestPlayer() const override { return trickBiggestPlayer; }
    int PenaltyBags() const override { return 5; }
    int NilBouns() const override { return 100; }
    int TargetPoint() const override { return 200; }
    bool IsFirstRound() const override { return isFirstRound; }
    bool IsSpadeBroken() const override { return isSpadeBroken; }
    // A reference to the live field, so it changes as cards are played, unlike the copy from
    // CardValueOnHand.
    const ByPlayer<CardPtr>& TrickCards() const override { return playerOutput; }
    const ByPlayer<BySuit<bool>>& PlayerNoneSuit() const override { return playerNoneSuit; }
    int BidValue(Player player) const override { return bids[player]; }
    int GainValue(Player player) const override { return gains[player]; }
    std::vector<int> CardValueOnHand(Suit suit) const override { return cardsOnHand_[suit]; }

private:
    // Ranks not yet played by anyone, for each suit. The ace is 1 but stands first, before the
    // king.
    BySuit<std::vector<int>> cardsOnHand_;
};

}  // namespace Vantrel::Exp::AI::Example
