/*
 * Chooses cards for a seat that wants tricks. The leads fall back on one another: MS8 and MS7
 * consider spades only late in the hand and otherwise go to MS1_New, which leads a top card or
 * starts a short suit. When following, a strategy settles on a value to beat and looks for a card
 * above it. The result goes through OrLow, so an empty pick is how a helper says that the trick
 * should be given up with a weak card.
 */
#include <algorithm>

#include "ai/simple/CardPickers.h"
#include "ai/simple/PlayStrategies.h"

namespace spades {

namespace {

constexpr int kOtherSeats = kSeatCount - 1;

// Returns the whole set when it holds only spades, so a set with cards never comes back empty.
CardSet SideSuitsIfAny(CardSet cards) {
    const CardSet side = cards.Without(CardSuit::Spade);
    return side.empty() ? cards : side;
}

// Lengths are counted in the hand, not among the candidates, which may hold just one card of each
// suit.
CardSet OfShortestSuits(CardSet candidates, CardSet hand) {
    return candidates.WithLeast([hand](Card card) { return hand.Count(card.suit); });
}

// A single card, or else the second highest of a shortest suit.
Card LeadShortSuit(CardSet cards) {
    const Card highest = Certain(OfShortestSuits(cards.HighestOfEachSuit(), cards).AnyAtRandom());
    // From K, 9, 4 this leads the 9. A single K has nothing under it and is led itself.
    return CardsUnder(cards, {highest}).Last().value_or(highest);
}

// With one side suit left, and spades that somebody else may still hold.
bool IsTimeToLeadSpades(const TableView& table) {
    const CardSet legal = table.LegalCards();
    // Once all three other seats are known to be out of spades, there are no trumps left to draw.
    return legal.SuitCount() == 2 && legal.Contains(CardSuit::Spade) && table.KnownVoids(CardSuit::Spade) < kOtherSeats;
}

// Call only after IsTimeToLeadSpades, which makes sure of a spade in hand; with no spades left,
// Certain would throw.
Card TopSpade(const TableView& table) {
    return Certain(table.CardsLeft().Of(CardSuit::Spade).Last());
}

bool HasLongestSpades(const TableView& table) {
    const int own = table.Me().hand.Count(CardSuit::Spade);
    for (int steps = 1; steps < kSeatCount; ++steps) {
        // A tie counts against the seat: its holding must be longer than each of the others.
        if (table.seats[table.SeatAfter(steps)].hand.Count(CardSuit::Spade) >= own) return false;
    }
    return true;
}

PickedCard LeastAbove(const TableView& table, int value) {
    return GetMinBiggerCard(table, table.LegalCards(), value);
}

// Second in Solo, with two opponents still to play.
PickedCard WinAgainstBothLaterSeats(const TableView& table) {
    // The best card that a later seat without a nil can play, and the best that a nil is forced to; 0 without such
    // seats.
    int rivalBest = 0;
    int nilForced = 0;
    for (const int later : {table.SeatAfter(1), table.SeatAfter(2)}) {
        if (table.IsNilOpponent(later)) {
            nilForced = std::max(nilForced, table.MinValueOf(later));
        } else {
            rivalBest = std::max(rivalBest, table.MaxValueOf(later));
        }
    }

    const int winning = table.WinningValue();
    // With 8 winning, a rival best of 12 and a nil forced to 5, the rival is the one to beat, so a
    // card above 12 is needed. If the nil is forced to 13 instead, the rival no longer wins and
    // the trick is left to the nil by the test below.
    const bool rivalWouldWin = rivalBest > std::max(winning, nilForced);
    if (rivalWouldWin) return LeastAbove(table, rivalBest);
    const bool nilWouldWin = table.IsNilOpponent(table.WinningSeat()) || nilForced >= winning;
    if (nilWouldWin) return {};
    // Neither later seat can take the trick, so beating the card on the table is enough: with 10
    // winning and a rival best of 9, the least card above 10.
    return LeastAbove(table, winning);
}

}  // namespace

Card TryGetTrickStrategy_MS1(const TableView& table) {
    const CardSet cards = SideSuitsIfAny(table.LegalCards());
    if (const PickedCard top = OfShortestSuits(cards & table.TopCards(), cards).AnyAtRandom()) return *top;
    return LeadShortSuit(cards);
}

Card TryGetTrickStrategy_MS1_New(const TableView& table) {
    const CardSet cards = SideSuitsIfAny(table.LegalCards());
    const CardSet tops = (cards & table.TopCards()).Where([&](Card card) { return table.KnownVoids(card.suit) == 0; });
    // A lone top card is led even if nobody else has cards of its suit.
    if (const PickedCard only = tops.First(); only && tops.size() == 1) return *only;

    // With 9 cards of a suit left and 4 of them in hand, the others hold 5. The more they hold,
    // the likelier they are to follow suit rather than trump.
    const auto heldElsewhere = [&](Card card) { return table.CardsLeft().Count(card.suit) - cards.Count(card.suit); };
    const PickedCard safest = tops.WithMost(heldElsewhere).First();
    // If the others hold none of the suit, nobody can follow it, so a short suit is started
    // instead.
    return safest && heldElsewhere(*safest) > 0 ? *safest : LeadShortSuit(cards);
}

Card TryGetTrickStrategy_MS7_New(const TableView& table) {
    if (IsTimeToLeadSpades(table) && table.Me().hand.Contains(TopSpade(table))) return TopSpade(table);
    return TryGetTrickStrategy_MS1_New(table);
}

Card TryGetTrickStrategy_MS8_New(const TableView& table) {
    if (IsTimeToLeadSpades(table)) {
        const Card top = TopSpade(table);
        if (table.Me().hand.Contains(top)) return top;
        // Only in team modes is the seat opposite a partner; in Solo it is an opponent like the
        // rest.
        const bool partnerHasTop = IsTeamMode(table.mode) && table.seats[table.Opposite()].hand.Contains(top);
        // A low spade is not led while the partner has the top one, as it could draw that card
        // out.
        if (HasLongestSpades(table) && !partnerHasTop) return Certain(table.Me().hand.Of(CardSuit::Spade).First());
    }
    return TryGetTrickStrategy_MS1_New(table);
}

Card TryGetTrickStrategy_MS2(const TableView& table) {
    const CardSet legal = table.LegalCards();
    // S6 handles both cases: it plays a weak card when a nil opponent is winning, and the least
    // winner when the led suit cannot be followed.
    if (table.IsNilOpponent(table.WinningSeat()) || !legal.Contains(table.Led())) return TryGetTrickStrategy_S6(table);
    return OrLow(table, GetMaxBiggerCard(table, legal, table.WinningValue()));
}

Card TryGetTrickStrategy_S6(const TableView& table) {
    if (table.IsNilOpponent(table.WinningSeat())) return OrLow(table, {});
    return OrLow(table, LeastAbove(table, table.WinningValue()));
}

Card TryGetTrickStrategy_M3(const TableView& table) {
    return table.IsPartner(table.WinningSeat()) ? OrLow(table, {}) : TryGetTrickStrategy_S6(table);
}

Card TryGetTrickStrategy_M3_New(const TableView& table) {
    const CardSet legal = table.LegalCards();
    // Shedding needs a trick that the partner both holds and wants, and a spade with which to
    // trump later. Otherwise M3 decides.
    if (!table.IsPartner(table.WinningSeat()) || table.IsPartnerNil() || !legal.Contains(CardSuit::Spade)) {
        return TryGetTrickStrategy_M3(table);
    }
    const CardSet tops = table.TopCards();
    // A single card that is the top of its suit is kept, as it may still win a trick of its own.
    const auto isIdleSingle = [&](Card card) { return legal.Count(card.suit) == 1 && !tops.Contains(card); };
    return OrLow(table, legal.Without(CardSuit::Spade).Where(isIdleSingle).AnyAtRandom());
}

Card TryGetTrickStrategy_M4(const TableView& table) {
    if (!table.IsPartner(table.WinningSeat())) return OrLow(table, GetTrickStrategy4Card(table, table.LegalCards()));

    const int nextBest = table.MaxValueOf(table.NextSeat());
    // The partner's card stands if the next seat is avoiding tricks or cannot beat it. With the
    // partner at 9 and the next seat's best at 12, only a card above 12 is worth playing over it.
    if (table.IsNilOpponent(table.NextSeat()) || table.WinningValue() >= nextBest) return OrLow(table, {});
    return OrLow(table, LeastAbove(table, nextBest));
}

Card TryGetTrickStrategy_S5(const TableView& table) {
    if (table.Place() == 2) return OrLow(table, WinAgainstBothLaterSeats(table));
    // GetTrickStrategy4Card weighs just the next seat, which is why second place, with two seats
    // to come, is handled apart.
    return OrLow(table, GetTrickStrategy4Card(table, table.LegalCards()));
}

}  // namespace spades
