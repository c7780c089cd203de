/*
 * Narrows a seat's view to the cards that fit a purpose, and measures how strong its spades are
 * against everything still in play. The narrowing functions change the view they are given and
 * build on what earlier steps left available. The counting functions leave the views alone and
 * combine the ranks in all hands, as the game reports them, with those on the table if asked.
 */
#include "ai/library/BehaviorCommon.h"

#include <algorithm>

#include "ai/library/AIManager.h"

namespace Vantrel::Exp::AI::BehaviorCommon {

namespace {

using Ranks = std::vector<int>;

// The ranks of a suit that were played to the trick before the current turn.
Ranks RanksOnBoard(Suit suit) {
    const IGame& game = AIManager::TheGame();
    const ByPlayer<CardPtr>& trick = game.TrickCards();
    Ranks ranks;
    // Walks from the leader to the seat before the current one: if Opponent2 led and Player is to
    // move, it visits Opponent2 and Opponent3. For the leader's own turn it visits nobody.
    for (Player seat = game.TrickBeginner(); seat != game.CurrentTurn(); seat = DealerExtensions::Next(seat)) {
        if (trick[seat] && trick[seat]->GetRealCardSuit() == suit) ranks.push_back(trick[seat]->GetRealRank());
    }
    return ranks;
}

// From the highest down.
Ranks RanksInPlay(Suit suit, bool withOnBoard) {
    Ranks ranks = AIManager::TheGame().CardValueOnHand(suit);
    if (withOnBoard) std::ranges::copy(RanksOnBoard(suit), std::back_inserter(ranks));
    std::ranges::sort(ranks, FromBigToSmallRightRankSort);
    return ranks;
}

// The highest spades in play, for as long as one of the views holds each.
Ranks TopSpadeRun(std::initializer_list<const PlayerCards*> views, bool withOnBoard) {
    const auto isHeld = [views](int rank) {
        return std::ranges::any_of(views, [rank](const PlayerCards* view) {
            // Held covers the whole suit, so earlier narrowing of a view does not change the run.
            return std::ranges::count(view->Held(Suit::SPADES), rank, &ICard::GetRealRank) > 0;
        });
    };
    Ranks ranks = RanksInPlay(Suit::SPADES, withOnBoard);
    // Cuts at the first rank that no view holds. With 1, 13, 11, 10 in play and 1, 13, 10 held,
    // the run is 1, 13, and the 10 does not count.
    ranks.erase(std::ranges::find_if_not(ranks, isHeld), ranks.end());
    return ranks;
}

}  // namespace

void SelectLegalSuit(PlayerCards& cards, Player player) {
    const IGame& game = AIManager::TheGame();
    if (player == game.TrickBeginner()) {
        // Spades stay on when nothing else is available, or the seat would be left without a card
        // to lead.
        if (!game.IsSpadeBroken() && cards.HasAvailableSideSuit()) cards.SetOnlySuitAvailable(Suit::SPADES, false);
    } else if (cards.HasAvailable(game.TrickBeginSuit())) {
        // A seat that cannot follow is not narrowed at all, so spades and discards both remain.
        cards.SetOnlySuitAvailable(game.TrickBeginSuit(), true);
    }
}

void SelectBiggerThanTrick(PlayerCards& cards, int biggerNum) {
    const CardPtr winning = AIManager::TheGame().TrickBiggestCard();
    for (const Suit suit : kSuits) {
        if (cards.HasAvailable(suit)) cards.SelectRankBT(suit, winning.get(), biggerNum);
    }
}

void MaxRankCard(PlayerCards& cards) {
    if (cards.HasAvailable(Suit::SPADES)) {
        cards.SetOnlySuitAvailable(Suit::SPADES, true);
    } else {
        LeastSuits highest;
        for (const Suit suit : kSideSuits) {
            // The height is negated because LeastSuits keeps the smallest weight: a king at -13
            // goes before a ten at -10. Suits that tie are all kept.
            if (cards.HasAvailable(suit)) highest.Weigh(suit, -Height(cards.GetMax(suit)));
        }
        cards.KeepSuits(highest.kept);
    }
    for (const Suit suit : kSuits) {
        if (cards.IsSuitOn(suit)) cards.SelectTop(suit);
    }
}

void MinRankCard(PlayerCards& cards) {
    if (cards.HasAvailableSideSuit()) {
        LeastSuits lowest;
        for (const Suit suit : kSideSuits) {
            // An ace weighs 14 here, so it is the last side card to be given up.
            if (cards.HasAvailable(suit)) lowest.Weigh(suit, Height(cards.GetMin(suit)));
        }
        cards.KeepSuits(lowest.kept);
    } else if (cards.HasAvailable(Suit::SPADES)) {
        cards.SetOnlySuitAvailable(Suit::SPADES, true);
    }
    for (const Suit suit : kSuits) {
        if (cards.IsSuitOn(suit)) cards.SelectBottom(suit);
    }
}

int FirstClassRank(Suit suit, bool withOnBoard) {
    // This comes before the trick is considered, so a suit found only on the table also gives
    // kNoRank. It also ensures that front() has a rank to return.
    if (AIManager::TheGame().CardValueOnHand(suit).empty()) return kNoRank;
    return RanksInPlay(suit, withOnBoard).front();
}

int KingClassCardNums(const PlayerCards& cards) {
    return static_cast<int>(TopSpadeRun({&cards}, true).size());
}

int TeamKingClassCardNums(const PlayerCards& pc1, const PlayerCards& pc2) {
    return static_cast<int>(TopSpadeRun({&pc1, &pc2}, true).size());
}

std::vector<int> GetTeamKingClass(const PlayerCards& pc1, const PlayerCards& pc2) {
    Ranks ranks = TopSpadeRun({&pc1, &pc2}, false);
    // The run was built from the top, so 1, 13, 12 becomes 12, 13, 1.
    std::ranges::reverse(ranks);
    return ranks;
}

}  // namespace Vantrel::Exp::AI::BehaviorCommon
