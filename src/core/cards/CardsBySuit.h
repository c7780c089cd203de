#pragma once

#include <span>
#include <vector>

#include "core/cards/CardInstance.h"

namespace spades {

// Cards grouped by suit, each group ascending by number. The groups keep an order of their own and are never empty.
class CardsBySuit {
public:
    struct Group {
        CardSuit suit;
        Cards cards;
    };

    // A suit's first card starts a new last group.
    void Add(CardHandle card);
    // A card that is not here is ignored.
    void Remove(CardHandle card);
    void RemoveSuit(CardSuit suit);
    void Clear() { groups_.clear(); }
    // Groups of equal length keep their order.
    void OrderByLength();

    bool Contains(CardSuit suit) const { return !Of(suit).empty(); }
    // Empty when the suit is not held.
    std::span<const CardHandle> Of(CardSuit suit) const;

    auto begin() const { return groups_.begin(); }
    auto end() const { return groups_.end(); }
    // The number of suits.
    int size() const { return static_cast<int>(groups_.size()); }
    bool empty() const { return groups_.empty(); }

private:
    std::vector<Group> groups_;
};

}  // namespace spades
