/*
 * Checks how deck indices become cards and how seeds become deals. A deal is an order of all the
 * deck's indices, which IsWholeDeck verifies, and CardAt turns an index into a card under a given
 * rule. Shuffled and favourable deals are first tried over a range of fixed seeds. The last test
 * takes its seeds from DealSeed instead, with the clock held still and the random generator seeded
 * by hand.
 */
#include "core/cards/DealOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>
#include <set>

#include "core/rules/GameController.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

bool IsWholeDeck(const DealOrder& order) {
    return std::ranges::is_permutation(order, std::views::iota(0, kDeckSize));
}

TEST(DealOrderTest, TheTwoDecks) {
    // Normally a suit takes 13 indices, from 14 down to 2: index 16 is 13 + 3, so the heart 14 - 3
    // = 11. With newYorkCity four jokers come first and each suit has 12 cards down to 3, so index
    // 12 is the spade 14 - (12 - 4) = 6.
    const std::tuple<int, const char*, const char*> names[] = {{0, "s14", "Joker4"}, {3, "s11", "Joker1"},
                                                               {12, "s2", "s6"},     {16, "h11", "h14"},
                                                               {26, "c14", "h4"},    {51, "d2", "d3"}};
    for (const auto& [index, standard, newYork] : names) {
        EXPECT_EQ(CardName(CardAt(index)), standard);
        EXPECT_EQ(CardName(CardAt(index, GameRule::newYorkCity)), newYork);
    }
    // Four jokers and twelve spades.
    EXPECT_EQ(GameController::CardIndicesOf(CardSuit::Spade, GameRule::newYorkCity).size(), 16u);
    EXPECT_EQ(GameController::CardIndicesOf(CardSuit::Diamond, GameRule::Normal).front(), 39);
    EXPECT_TRUE(IsWholeDeck(kGuideCard));
}

TEST(DealOrderTest, AnItemListShufflesACopyAndKeepsItsOwn) {
    std::vector<int> values{1, 2, 3, 4};
    const Item<int> items(values);
    values[0] = 9;
    EXPECT_EQ(items.GetItems(), (std::vector{1, 2, 3, 4}));
    EXPECT_TRUE(std::ranges::is_permutation(items.GetDisruptedItems(5), items.GetItems()));
    EXPECT_EQ(items.GetItems(), (std::vector{1, 2, 3, 4}));
    EXPECT_EQ(Item<int>::ShowType(), typeid(int));
    EXPECT_NE(Item<CardSuit>::ShowType(), typeid(int));
}

TEST(DealOrderTest, EachMillisecondHasItsOwnShuffle) {
    std::set<DealOrder> deals;
    for (int seed = 0; seed < 1000; ++seed) {
        ASSERT_TRUE(IsWholeDeck(ShuffledDeal(seed)));
        deals.insert(ShuffledDeal(seed));
    }
    EXPECT_EQ(deals.size(), 1000u);
    // Distinct deals alone could also come from a source that ignores the seed; finding seed 7's
    // deal again shows that a seed fixes its deal.
    EXPECT_TRUE(deals.contains(ShuffledDeal(7)));
}

TEST(DealOrderTest, EveryFavourableHandHoldsFourHonoursAndStrongSpades) {
    for (int seed = 0; seed < 1000; ++seed) {
        const DealOrder order = LuckyHandCard(seed);
        ASSERT_TRUE(IsWholeDeck(order));

        int honours = 0, spades = 0, spadeSum = 0;
        for (const int index : std::span(order).first(kHandSize)) {
            const Card card = CardAt(index);
            // An honour is a 12, 13 or 14 of a suit other than spades. Spades 14, 11, 7 and 3
            // would just pass the check below with a sum of 35.
            honours += card.suit != CardSuit::Spade && card.number >= 12;
            spades += card.suit == CardSuit::Spade;
            spadeSum += card.suit == CardSuit::Spade ? card.number : 0;
        }
        ASSERT_TRUE(honours >= 4 && spades >= 4 && spadeSum >= 35) << "seed " << seed;
    }
}

using DealSeedTest = test::EngineTest;

// On one clock, as for a driver's runs or rounds dealt in the same millisecond of different seconds.
TEST_F(DealSeedTest, TheRunsSeedDecidesEveryDealAndNoRoundRepeatsOne) {
    engine::Time::FixClock(engine::MakeDate(2027, 1, 31) + std::chrono::hours(20));
    const auto deal = [](bool favourable) { return favourable ? LuckyHandCard(DealSeed()) : ShuffledDeal(DealSeed()); };
    for (const bool favourable : {false, true}) {
        SCOPED_TRACE(favourable ? "favourable" : "shuffled");
        std::set<DealOrder> firstDeals;
        for (int seed = 1; seed <= 20; ++seed) {
            // Reseeding before each deal compares first deals only, so 20 seeds must give 20
            // different ones.
            engine::SeedRandom(seed);
            firstDeals.insert(deal(favourable));
        }
        EXPECT_EQ(firstDeals.size(), 20u);

        // An evening's rounds, which the same seed deals again in the same order.
        engine::SeedRandom(1);
        constexpr int kRounds = 200;
        std::vector<DealOrder> evening;
        evening.reserve(kRounds);
        for (int round = 0; round < kRounds; ++round) evening.push_back(deal(favourable));
        EXPECT_EQ(std::set(evening.begin(), evening.end()).size(), evening.size());
        engine::SeedRandom(1);
        for (const DealOrder& again : std::span(evening).first(3)) EXPECT_EQ(deal(favourable), again);
    }
}

}  // namespace
}  // namespace spades
