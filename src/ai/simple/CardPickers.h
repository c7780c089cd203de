#pragma once

#include "ai/simple/TableView.h"

// Small selectors that the play strategies are made of. A "value" is a card's strength for the led suit.
namespace spades {

using PickedCard = std::optional<Card>;

// A card from a set that cannot be empty there, such as the legal cards. An empty one throws, and the seat then plays
// any legal card.
Card Certain(PickedCard picked);

// The weakest card; among equals one of the shortest suit. For a lead (isFirstOne) all side suits count alike.
Card GetMinCard(const TableView& table, CardSet cards, bool isFirstOne);
Card GetMaxCard(const TableView& table, CardSet cards);

// The weakest card above the value.
PickedCard GetMinBiggerCard(const TableView& table, CardSet cards, int maxValue);
// The same, but only when a second card above the value stays in hand.
PickedCard GetMinBiggerCard2(const TableView& table, CardSet cards, int maxValue);
// The strongest card, if it is above the value.
PickedCard GetMaxBiggerCard(const TableView& table, CardSet cards, int maxValue);
// The strongest card that does not beat the value; among equals one of the shortest suit.
PickedCard GetMaxSmallerCard(const TableView& table, CardSet cards, int maxValue);

// The highest card in a suit that the partner lacks.
PickedCard GetPartnerMissSuitMaxCard(const TableView& table, CardSet cards);
// The highest lead that the other hand can overtake in its suit.
PickedCard GetFirstCardByAnother(CardSet cards, CardSet anotherHandCard);
// The weakest card that beats both the trick so far and the next seat, unless a nil opponent is better left to win.
PickedCard GetTrickStrategy4Card(const TableView& table, CardSet cards);

// The cards that are lower than one of `bounds` in their own suit.
CardSet CardsUnder(CardSet cards, CardSet bounds);
// The picked card, or else the weakest legal one.
Card OrLow(const TableView& table, PickedCard picked);

}  // namespace spades
