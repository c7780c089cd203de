/*
 * Picks cards for a seat that would rather lose the trick. A lead is chosen by what the partner
 * can overtake or what a nil opponent cannot get under. When following, a bound is worked out from
 * the winning value and, in some strategies, from cards still to come, and is handed to
 * GetMaxSmallerCard. If that finds nothing, DuckUnder falls back to a weak card and MS4 to the
 * highest.
 */
#include <algorithm>

#include "ai/simple/CardPickers.h"
#include "ai/simple/PlayStrategies.h"

namespace spades {

namespace {

// Cards up to this number are all as good as each other for losing a trick.
constexpr int kLowCardLimit = 8;

Card DuckUnder(const TableView& table, int value) {
    return OrLow(table, GetMaxSmallerCard(table, table.LegalCards(), value));
}

// A partner with a nil cannot be asked to take the trick, so the lowest lead is used at once.
Card LeadUnderPartner(const TableView& table) {
    const CardSet legal = table.LegalCards();
    if (!table.IsPartnerNil()) {
        const CardSet partner = table.seats[table.Opposite()].hand;
        PickedCard lead = GetFirstCardByAnother(legal, partner);
        // With no card to overtake in suit, a partner holding spades can still trump a suit that
        // it lacks.
        if (!lead && partner.Contains(CardSuit::Spade)) lead = GetPartnerMissSuitMaxCard(table, legal);
        if (lead) return *lead;
    }
    return GetMinCard(table, legal, true);
}

// The highest card that a nil opponent cannot get under.
Card LeadUnderNilOpponents(const TableView& table) {
    const CardSet legal = table.LegalCards();
    CardSet leads;
    for (const int opponent : table.NilOpponents()) {
        // Only the opponent's lowest card of a suit counts: against a 6 and a queen, a 5 qualifies
        // but a 7 does not, as the 6 goes under it. One such opponent is enough.
        leads = leads | CardsUnder(legal, table.seats[opponent].hand.LowestOfEachSuit());
    }
    const PickedCard lead = leads.WithMost(NumberOf).AnyAtRandom();
    return lead ? *lead : GetMinCard(table, legal, true);
}

// Ducks the trick so far, or the card that a nil opponent among the next few seats will be forced to play.
Card DuckUnderNilOpponents(const TableView& table, int seatsAhead) {
    int bound = table.WinningValue();
    for (int steps = 1; steps <= seatsAhead; ++steps) {
        const int later = table.SeatAfter(steps);
        // A forced card raises the bound: with 7 winning and a nil seat whose least value is 10,
        // the bound becomes 10. With seatsAhead 0 the trick so far decides alone.
        if (table.IsNilOpponent(later)) bound = std::max(bound, table.MinValueOf(later));
    }
    return DuckUnder(table, bound);
}

}  // namespace

Card DefendStrategy_MS1(const TableView& table) {
    // Every number up to 8 scores 8, so the choice among them is random whatever the suit; a 9 is
    // picked only if no lower card is legal.
    const auto height = [](Card card) { return std::max(card.number, kLowCardLimit); };
    return Certain(table.LegalCards().WithLeast(height).AnyAtRandom());
}

Card DefendStrategy_MS2(const TableView& table) {
    return DuckUnder(table, table.WinningValue());
}

Card DefendStrategy_MS4(const TableView& table) {
    const CardSet legal = table.LegalCards();
    // GetMaxCard is worked out even when a lower card was found, so the legal cards must not be
    // empty.
    return GetMaxSmallerCard(table, legal, table.WinningValue()).value_or(GetMaxCard(table, legal));
}

Card DefendStrategy_M3(const TableView& table) {
    if (table.IsLeading()) return LeadUnderPartner(table);
    // Only from second place is the partner still to play. From third or fourth its card is
    // already on the table, and 0 leaves the bound alone.
    const int partnerToCome = table.Place() == 2 ? table.MaxValueOf(table.Opposite()) : 0;
    return DuckUnder(table, std::max(table.WinningValue(), partnerToCome));
}

Card DefendStrategy_M5(const TableView& table) {
    return table.IsLeading() ? LeadUnderNilOpponents(table) : DuckUnderNilOpponents(table, 1);
}

Card DefendStrategy_S6(const TableView& table) {
    // Looks at every seat still to play: from second place that is 4 - 2 = 2 seats, from last
    // place none.
    return table.IsLeading() ? LeadUnderNilOpponents(table) : DuckUnderNilOpponents(table, kSeatCount - table.Place());
}

Card DefendStrategy_M7_New(const TableView& table) {
    const int winner = table.WinningSeat();
    if (table.IsNilOpponent(winner) || table.IsPartner(winner)) return DefendStrategy_MS4(table);
    return GetMaxCard(table, table.LegalCards());
}

Card DefendStrategy_M8_New(const TableView& table) {
    // When the partner is winning, the trick stays with the team even if the highest card takes
    // it.
    if (!table.IsPartner(table.WinningSeat())) return DefendStrategy_MS4(table);
    return GetMaxCard(table, table.LegalCards());
}

}  // namespace spades
