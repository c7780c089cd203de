/*
 * Keeps cards grouped by suit, finding a group by a linear search over the few suits. Adding
 * creates a missing group and removing deletes an emptied one. Callers that walk the groups can
 * therefore take the last card of one without a check.
 */
#include "core/cards/CardsBySuit.h"

#include <algorithm>

namespace spades {

void CardsBySuit::Add(CardHandle card) {
    auto group = std::ranges::find(groups_, card->cardSuit, &Group::suit);
    if (group == groups_.end()) {
        group = groups_.insert(group, {card->cardSuit, {}});
        group->cards.reserve(kHandSize);
    }
    const auto number = [](const CardHandle& held) { return held->number; };
    // A card goes after those of equal or lower number: a 9 added to 5 and 12 lands between them.
    group->cards.insert(std::ranges::upper_bound(group->cards, card->number, {}, number), card);
}

void CardsBySuit::Remove(CardHandle card) {
    const auto group = std::ranges::find(groups_, card->cardSuit, &Group::suit);
    if (group == groups_.end()) return;
    std::erase(group->cards, card);
    if (group->cards.empty()) groups_.erase(group);
}

void CardsBySuit::RemoveSuit(CardSuit suit) {
    std::erase_if(groups_, [suit](const Group& group) { return group.suit == suit; });
}

void CardsBySuit::OrderByLength() {
    std::ranges::stable_sort(groups_, {}, [](const Group& group) { return group.cards.size(); });
}

std::span<const CardHandle> CardsBySuit::Of(CardSuit suit) const {
    const auto group = std::ranges::find(groups_, suit, &Group::suit);
    if (group == groups_.end()) return {};
    // The span points into the group, so it must not be kept across a change to the cards.
    return group->cards;
}

}  // namespace spades
