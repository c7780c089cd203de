#pragma once

#include <array>
#include <vector>

#include "core/cards/CardInstance.h"
#include "core/scoring/Scoring.h"
#include "framework/Singleton.h"

namespace spades {

class PlayerInfo;

// The trick in progress, the order of turns and the game's running totals.
class GameController : public Singleton<GameController> {
public:
    static constexpr std::array defaultSuitOrder = kSuitOrder;

    // The seat that leads this trick.
    int firstMovePlayerIndex = 0;
    // The seat that led the first trick of the last dealt round.
    int lastFirstIndex = 0;
    // The next seat to play; 4 or 0 after seat 3.
    int nowMovePlayerIndex = 0;
    // The led suit, as a position in the suit order.
    int cardSuitThisTurn = 0;
    // The cards of this trick in the order played.
    Cards cardsInDropPool;
    CardHandle maxCardNow;
    // Tricks completed in this round.
    int turnsCount = 0;

    // A spade has been chosen in this round; spadesBroken follows once a computer seat's has landed.
    bool hasDropSpade = false;
    bool spadesBroken = false;
    bool hasPlaySBAnima = false;

    // The user's side won the finished game.
    bool playerWin = false;
    // Each side's points and bags after the last scored round.
    SideTotals totals{};

    // The deck indices of a suit, highest card first.
    static std::vector<int> CardIndicesOf(CardSuit suit, GameRule rule);

    // The next deal starts a new game.
    bool RoundEnd() const { return roundEnd_; }
    // True also forgets everything stored of the game in progress.
    void SetRoundEnd(bool ended);
    // The game has begun.
    void SetRoundEndState() { roundEnd_ = false; }

    // Per game and per round.
    void GameControllerBigInit();
    void GameControllerSmallInit();
    // Chooses the seat that bids and leads first.
    void RandomIndex();

    // These fill and return the seat's legalCardSuits: for leading, and for following the suit at that order index.
    const LegalSuits& RightCardSuit(PlayerInfo& player) const;
    const LegalSuits& RightCardSuit(PlayerInfo& player, int cardSuitIndex) const;

    CardSuit GetCurTurnCardSuit() const { return kSuitOrder.at(cardSuitThisTurn); }
    int GetCardValue(const CardInstance& card) const;
    void SetMaxCardNow();
    // Gives the complete trick to its winner and returns that seat; empty with fewer than four cards.
    Handle<PlayerInfo> JudgeCardTrick();

    // Lets every computer seat play whose turn comes before the user's next one. Calling it again plays nothing twice.
    void MoveByOrderOneTurn();
    // Closes a complete trick and, unless it was the last, starts the next a second later.
    void CheckFinished();
    void GotoNextTurn();
    void StopCardPs();

private:
    CardHandle BestCardOfTrick() const;
    void InGameOneTurnBefore();
    void InGameOneTurnAfter();
    void PlayComputerSeats(bool mayLead);

    bool roundEnd_ = true;
};

}  // namespace spades
