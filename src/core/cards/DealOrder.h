#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/cards/Card.h"
#include "engine/core/Random.h"

namespace spades {

// Deck indices in dealing order: seat i receives the positions 13i to 13i + 12.
using DealOrder = std::array<int, kDeckSize>;

// Drawn from the global generator, so that the run's seed decides every deal and no two rounds share one by chance.
std::uint64_t DealSeed();

// A private copy of some items, and their shuffle.
template <class T>
class Item {
public:
    explicit Item(std::vector<T> items) : items_(std::move(items)) {}

    const std::vector<T>& GetItems() const { return items_; }
    static const std::type_info& ShowType() { return typeid(T); }

    // As many swaps of two different places as there are items, of which there are at least two.
    std::vector<T> GetDisruptedItems(std::uint64_t seed) const {
        engine::RandomGenerator random(seed);
        std::vector<T> items = items_;
        const int count = static_cast<int>(items.size());
        for (int i = 0; i < count; ++i) {
            const int a = random.Below(count);
            int b = random.Below(count);
            while (b == a) b = random.Below(count);
            std::swap(items[a], items[b]);
        }
        return items;
    }

private:
    std::vector<T> items_;
};

DealOrder ShuffledDeal(std::uint64_t seed);
// The user gets four high cards of the side suits and at least four spades that add up to 35 or more.
DealOrder LuckyHandCard(std::uint64_t seed);

// The tutorial's deal.
inline constexpr DealOrder kGuideCard{
    0, 7, 11, 13, 15, 16, 18, 30, 40, 41, 45, 48, 50,  //
    2, 4, 8,  9,  17, 25, 28, 32, 35, 36, 37, 38, 46,  //
    5, 6, 12, 14, 19, 21, 24, 26, 27, 31, 33, 39, 47,  //
    1, 3, 10, 20, 22, 23, 29, 34, 42, 43, 44, 49, 51,
};

}  // namespace spades
