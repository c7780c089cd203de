#include "core/cards/DealOrder.h"

#include <algorithm>
#include <numeric>

namespace spades {

namespace {

constexpr int kLuckyHonours = 4;
constexpr int kLuckySpades = 4;
constexpr int kLuckySpadeSum = 35;

std::vector<int> DeckInOrder() {
    std::vector<int> deck(kDeckSize);
    std::iota(deck.begin(), deck.end(), 0);
    return deck;
}

// Takes one of the first `among` cards out of the pool.
int Draw(std::vector<int>& pool, std::size_t among, engine::RandomGenerator& random) {
    const auto drawn = pool.begin() + random.Below(static_cast<int>(among));
    const int card = *drawn;
    pool.erase(drawn);
    return card;
}

}  // namespace

std::uint64_t DealSeed() {
    return engine::Random().Seed();
}

DealOrder ShuffledDeal(std::uint64_t seed) {
    DealOrder order;
    std::ranges::copy(Item(DeckInOrder()).GetDisruptedItems(seed), order.begin());
    return order;
}

DealOrder LuckyHandCard(std::uint64_t seed) {
    engine::RandomGenerator random(seed);
    std::vector<int> rest = DeckInOrder();
    std::vector<int> hand;

    // The aces, kings and queens of the side suits.
    std::vector<int> honours{13, 14, 15, 26, 27, 28, 39, 40, 41};
    for (int i = 0; i < kLuckyHonours; ++i) {
        hand.push_back(Draw(honours, honours.size(), random));
        std::erase(rest, hand.back());
    }
    // The spades that are left stand first in the rest.
    for (int spades = 0, sum = 0; spades < kLuckySpades || sum < kLuckySpadeSum; ++spades) {
        hand.push_back(Draw(rest, kDeckSize / kSuitCount - spades, random));
        sum += CardAt(hand.back()).number;
    }
    while (std::ssize(hand) < kHandSize) hand.push_back(Draw(rest, rest.size(), random));

    DealOrder order;
    std::ranges::copy(hand, order.begin());
    // A shuffle of its own, not a second run of the draws above.
    std::ranges::copy(Item(rest).GetDisruptedItems(random.Seed()), order.begin() + kHandSize);
    return order;
}

}  // namespace spades
