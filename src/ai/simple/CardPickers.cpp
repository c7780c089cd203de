/*
 * Picks one card by narrowing a set of candidates, scoring what is left and taking the first or a
 * random one of the best. The candidates come from the caller; the table gives the led suit, the
 * value now winning and what the other seats can play. A picker that may find nothing returns an
 * empty PickedCard, which OrLow turns into a legal card. GetMinCard and GetMaxCard go through
 * Certain instead and throw on an empty set.
 */
#include "ai/simple/CardPickers.h"

#include <algorithm>
#include <stdexcept>

namespace spades {

namespace {

// Reads the led suit once, so the scorer keeps no reference to the table.
auto ValueIn(const TableView& table) {
    return [led = table.Led()](Card card) { return CardStrength(card, led); };
}

CardSet CardsAbove(const TableView& table, CardSet cards, int value) {
    return cards.Where([&](Card card) { return table.Value(card) > value; });
}

}  // namespace

Card Certain(PickedCard picked) {
    if (!picked) throw std::logic_error("no card to choose from");
    return *picked;
}

Card GetMinCard(const TableView& table, CardSet cards, bool isFirstOne) {
    const CardSuit led = isFirstOne ? CardSuit::Spade : table.Led();
    // Suit length is added to strength, so a card stronger by 1 from a suit shorter by 3 scores 2
    // less and is picked.
    const auto score = [&](Card card) { return CardStrength(card, led) + cards.Count(card.suit); };
    return Certain(cards.LowestOfEachSuit().WithLeast(score).AnyAtRandom());
}

Card GetMaxCard(const TableView& table, CardSet cards) {
    return Certain(cards.WithMost(ValueIn(table)).First());
}

PickedCard GetMinBiggerCard(const TableView& table, CardSet cards, int maxValue) {
    return CardsAbove(table, cards, maxValue).WithLeast(ValueIn(table)).First();
}

PickedCard GetMinBiggerCard2(const TableView& table, CardSet cards, int maxValue) {
    if (CardsAbove(table, cards, maxValue).size() < 2) return {};
    return GetMinBiggerCard(table, cards, maxValue);
}

PickedCard GetMaxBiggerCard(const TableView& table, CardSet cards, int maxValue) {
    return CardsAbove(table, cards, maxValue).WithMost(ValueIn(table)).First();
}

PickedCard GetMaxSmallerCard(const TableView& table, CardSet cards, int maxValue) {
    const auto score = [&](Card card) { return table.Value(card) - cards.Count(card.suit); };
    return cards.Where([&](Card card) { return score(card) < maxValue; }).WithMost(score).AnyAtRandom();
}

PickedCard GetPartnerMissSuitMaxCard(const TableView& table, CardSet cards) {
    const CardSet partner = table.seats[table.Opposite()].hand;
    return cards.Where([&](Card card) { return !partner.Contains(card.suit); }).WithMost(NumberOf).First();
}

PickedCard GetFirstCardByAnother(CardSet cards, CardSet anotherHandCard) {
    return CardsUnder(cards, anotherHandCard).WithMost(NumberOf).AnyAtRandom();
}

PickedCard GetTrickStrategy4Card(const TableView& table, CardSet cards) {
    const int winning = table.WinningValue();
    const int next = table.NextSeat();
    const bool nilIsWinning = table.IsNilOpponent(table.WinningSeat());
    // A nil seat is judged by its least card. If that is worth 11 against a winning 9, the seat is
    // forced to win, so nothing is picked.
    if (table.IsNilOpponent(next)) {
        if (nilIsWinning || table.MinValueOf(next) >= winning) return {};
        return GetMinBiggerCard(table, cards, winning);
    }
    const int nextBest = table.MaxValueOf(next);
    if (nilIsWinning && winning >= nextBest) return {};
    // A seat without a nil is judged by its best card: with 9 winning and 12 to come, only a card
    // above 12 will do.
    return GetMinBiggerCard(table, cards, std::max(winning, nextBest));
}

CardSet CardsUnder(CardSet cards, CardSet bounds) {
    return cards.Where([bounds](Card card) {
        // Being under the highest bound of the suit is enough to be under one of them. A suit
        // without a bound keeps no cards.
        const PickedCard bound = bounds.Of(card.suit).Last();
        return bound && card.number < bound->number;
    });
}

Card OrLow(const TableView& table, PickedCard picked) {
    // The fallback comes from all the legal cards, not from the set in which the pick failed.
    return picked ? *picked : GetMinCard(table, table.LegalCards(), false);
}

}  // namespace spades
