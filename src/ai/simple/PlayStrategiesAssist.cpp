/*
 * Plays for a partner who should not win a trick. The lead looks for a suit in which the partner
 * can throw another card or stay low. The strategies for following differ in the value they set
 * out to beat and in whether they spend the least or the greatest card above it, and OrLow plays a
 * weak card when there is none.
 */
#include <algorithm>

#include "ai/simple/CardPickers.h"
#include "ai/simple/PlayStrategies.h"

namespace spades {

namespace {

// What has to be beaten for the partner, who is still to play, to be safe.
int CoverValue(const TableView& table) {
    return std::max(table.WinningValue(), table.MinValueOf(table.Opposite()));
}

}  // namespace

Card AssistStrategy_M1(const TableView& table) {
    const CardSet legal = table.LegalCards();
    const CardSet partner = table.seats[table.Opposite()].hand;
    // A partner with nothing but spades would have to trump.
    if (!partner.Without(CardSuit::Spade).empty()) {
        if (const PickedCard lead = GetPartnerMissSuitMaxCard(table, legal)) return *lead;
    }

    // Keeps the leads under which the partner has a card: if it holds the 5 and the jack of a
    // suit, a 7 qualifies thanks to the 5.
    const CardSet covers = legal.Where([partner](Card card) { return !CardsUnder(partner, {card}).empty(); });
    if (const PickedCard lead = covers.WithMost(NumberOf).AnyAtRandom()) return *lead;

    // No lead leaves the partner a lower card, so the suit of its lowest shared card is led, from
    // the bottom. The filter ensures that the legal cards include that suit.
    const CardSet shared = partner.Where([legal](Card card) { return legal.Contains(card.suit); });
    if (const PickedCard lowest = shared.WithLeast(NumberOf).AnyAtRandom())
        return Certain(legal.Of(lowest->suit).First());
    // Reached only when the two hands share no suit and the partner has no side cards.
    return TryGetTrickStrategy_MS1(table);
}

Card AssistStrategy_M2(const TableView& table) {
    return OrLow(table, GetMaxBiggerCard(table, table.LegalCards(), table.WinningValue()));
}

Card AssistStrategy_M3(const TableView& table) {
    return OrLow(table, GetMaxBiggerCard(table, table.LegalCards(), CoverValue(table)));
}

Card AssistStrategy_M3_New(const TableView& table) {
    return OrLow(table, GetMinBiggerCard(table, table.LegalCards(), CoverValue(table)));
}

Card AssistStrategy_M4(const TableView& table) {
    // If somebody else is winning, the partner needs no cover and a weak card is enough.
    if (!table.IsPartner(table.WinningSeat())) return OrLow(table, {});
    return OrLow(table, GetMinBiggerCard(table, table.LegalCards(), table.WinningValue()));
}

Card AssistStrategy_M5_New(const TableView& table) {
    if (table.IsPartner(table.WinningSeat())) return AssistStrategy_M4(table);
    return OrLow(table, GetMinBiggerCard2(table, table.LegalCards(), table.WinningValue()));
}

}  // namespace spades
