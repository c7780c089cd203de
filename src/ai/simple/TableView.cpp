/*
 * Works out what the strategies ask about a trick and the four hands, afresh at each call from the
 * fields of the view.
 */
#include "ai/simple/TableView.h"

#include <algorithm>

namespace spades {

std::vector<int> TableView::NilOpponents() const {
    std::vector<int> opponents;
    for (int other = 0; other < kSeatCount; ++other) {
        if (IsNilOpponent(other)) opponents.push_back(other);
    }
    return opponents;
}

int TableView::WinningSeat() const {
    // Counts back to the leader, then on to the winner. For seat 3 with two cards down, 4 - 2
    // steps lead round to seat 1, the leader; winning position 1 then means seat 2.
    return SeatAfter(kSeatCount - static_cast<int>(trick.size()) + WinningPosition(trick, Led()));
}

CardSet TableView::LegalCardsOf(int other) const {
    const CardSet hand = seats[other].hand;
    const LegalSuits legal =
        IsLeading() ? LegalSuitsToLead(hand.Counts(), spadesBroken) : LegalSuitsToFollow(hand.Counts(), Led());
    return hand.Where([&legal](Card card) { return legal[OrderIndex(card.suit)]; });
}

int TableView::MinValueOf(int other) const {
    // With no legal card the result stays INT_MAX, and in MaxValueOf 0.
    int least = INT_MAX;
    for (const Card card : LegalCardsOf(other)) least = std::min(least, Value(card));
    return least;
}

int TableView::MaxValueOf(int other) const {
    int most = 0;
    for (const Card card : LegalCardsOf(other)) most = std::max(most, Value(card));
    return most;
}

CardSet TableView::CardsLeft() const {
    CardSet left;
    for (const Seat& holder : seats) left = left | holder.hand;
    return left;
}

int TableView::KnownVoids(CardSuit suit) const {
    int voids = 0;
    // Starts at 1 to leave out the deciding seat itself.
    for (int steps = 1; steps < kSeatCount; ++steps) voids += !mayHold[SeatAfter(steps)][SuitValue(suit)];
    return voids;
}

}  // namespace spades
