#pragma once

#include <span>

#include "ai/library/ICard.h"

namespace Vantrel::Exp::AI {

// One seat's hand, and the part of it that is still "available" to the decision being made: for each suit a window
// of its cards and a flag that hides the suit. Narrowing moves bounds and flags only, and lasts until Reset.
class PlayerCards {
public:
    explicit PlayerCards(Player player) : player_(player) {}

    // Appends this seat's cards, which come in ascending order. These three end with Reset.
    void Init(const Hands& playerCards);
    void Clear();
    void DropCard(const ICard& card);
    void Reset();

    // All held cards of the suit, the cards inside its window, and those unless the suit is off. Ascending, ace last.
    std::span<const CardPtr> Held(Suit suit) const { return suits_[suit].cards; }
    std::span<const CardPtr> Window(Suit suit) const;
    std::span<const CardPtr> Available(Suit suit) const;
    CardPtrs AvailableCards() const;

    bool IsSuitOn(Suit suit) const { return suits_[suit].on; }
    bool HasAvailable(Suit suit) const { return !Available(suit).empty(); }
    bool HasAvailableSideSuit() const;
    int GetAvailableNums(Suit suit) const { return static_cast<int>(Available(suit).size()); }
    int GetAvailableNums() const;
    int GetTotalNums(Suit suit) const { return static_cast<int>(Held(suit).size()); }
    int GetTotalNums() const;

    // The top and the bottom available card; empty without one.
    CardPtr GetMax(Suit suit) const { return HasAvailable(suit) ? Available(suit).back() : nullptr; }
    CardPtr GetMin(Suit suit) const { return HasAvailable(suit) ? Available(suit).front() : nullptr; }
    // By index among the held cards; empty outside the window.
    CardPtr GetCard(Suit suit, int index) const;

    void SetSuitAvailable(Suit suit, bool isAvailable) { suits_[suit].on = isAvailable; }
    // The other three suits get the opposite.
    void SetOnlySuitAvailable(Suit suit, bool isAvailable);
    void SetAllSuitAvailable(bool isAvailable);
    // Switches off every suit that is not marked.
    void KeepSuits(const BySuit<bool>& kept);

    // These keep the cards that beat the card, or lose to it; in its own suit by at least that many ranks.
    void SelectRankBT(Suit suit, const ICard* card, int biggerNum);
    void SelectRankLT(Suit suit, const ICard& card, int smallNum);
    // Keeps the window's top card if it has that rank, else nothing.
    void SelectTopRank(Suit suit, int rank);
    void SelectTop(Suit suit);
    void SelectBottom(Suit suit);
    // Keeps the window's cards from `first` to `last`, counted from its start; none with `first` past its end.
    void KeepWithin(Suit suit, int first, int last);
    // Keeps the top card if no higher one of its suit is in a hand or, withOnBoard, in the trick.
    void SelectFirstClass(Suit suit, bool withOnBoard);
    void SelectFirstClass(bool withOnBoard);
    // Keeps only the cards next to that one in its suit.
    void SelectNeighbourRank(const ICard& card);

    static int RankDelta(int rank1, int rank2) { return std::abs(AceHigh(rank1) - AceHigh(rank2)); }
    static bool IsNeighbour(int rank1, int rank2) { return RankDelta(rank1, rank2) == 1; }

    // For the log: the flags and windows, and the held cards.
    std::string ToString() const;
    std::string AllCards() const;

private:
    struct SuitView {
        CardPtrs cards;
        // Both inclusive; end = start - 1 is an empty window.
        int start = 0;
        int end = -1;
        bool on = false;
    };

    BySuit<SuitView> suits_;
    Player player_;
};

// The views of all four seats.
class AllPlayerCards {
public:
    void Init(const Hands& playerCards);
    void Clear();
    PlayerCards& GetPlayerCards(Player player) { return views_[player]; }

private:
    ByPlayer<PlayerCards> views_{{PlayerCards(Player::Opponent1), PlayerCards(Player::Opponent2),
                                  PlayerCards(Player::Opponent3), PlayerCards(Player::Player)}};
};

}  // namespace Vantrel::Exp::AI
