/*
 * Turns a hand into a bid. CallBetterBid tries nil first and otherwise takes the larger of two
 * estimates, which differ only in how many spades may count as winners. Each estimate adds up the
 * suits, and the spare spade length found in the spade suit is passed along and used up by short
 * side suits.
 */
#include "ai/library/SpadeUtils.h"

#include <algorithm>

#include "ai/library/AIManager.h"
#include "ai/library/SpadeGame.h"

namespace Vantrel::Exp::AI::SpadeUtils {

namespace {

// A side suit goes round about this often before somebody trumps it.
constexpr int kSafeRounds = 3;
constexpr float kMostTrumpingsOfAVoid = 2;
constexpr float kSureSideTricks = 2;
constexpr float kMostOwed = 3;
// Above this many tricks, third-round winners are not counted on.
constexpr float kStrongHand = 6;

constexpr int kHighestNilSpade = 7;
constexpr int kMostNilSpades = 3;
constexpr int kHighestPlainRank = 10;
// A suit this long can guard one picture card.
constexpr int kGuardingLength = 5;

bool IsSideSuitFitForNil(std::span<const CardPtr> cards) {
    // Relies on the ace standing last. An ace rules out nil at any length, while a king in a suit
    // of five passes and in a suit of four does not.
    if (!cards.empty() && cards.back()->GetRealRank() == kAceRank) return false;
    const auto pictures = std::ranges::count_if(cards, [](const CardPtr& c) { return Height(c) > kHighestPlainRank; });
    return pictures == 0 || (pictures == 1 && std::ssize(cards) >= kGuardingLength);
}

float TakeFrom(float& rest, float wanted) {
    // Lowers the caller's balance as it pays out: with 1 left and 2 wanted, it returns 1 and
    // leaves 0.
    const float taken = std::min(rest, wanted);
    rest -= taken;
    return taken;
}

int Estimate(const PlayerCards& cards, bool asBig) {
    SuitEstimate sum;
    float excess = 0;
    float rest = 0;
    // Spades first, so that their spare length is there for the short side suits.
    for (const Suit suit : {Suit::SPADES, Suit::DIAMONDS, Suit::CLUBS, Suit::HEARTS}) {
        const SuitEstimate one = BidCallCalculate(cards, suit, asBig, rest);
        sum = {sum.tricks + one.tricks, sum.min + one.min, sum.owe + one.owe};
        if (suit != Suit::SPADES) excess += std::max(0.f, one.tricks - kSureSideTricks);
    }
    sum.tricks -= std::min(sum.owe, kMostOwed);
    // Excess is what each side suit counted above two tricks: a sum of 7 with one side suit at 3
    // drops to 6.
    if (sum.tricks > kStrongHand) sum.tricks -= excess;
    // The ace and king guarantee is a floor under the deductions, and the cast drops any fraction.
    return static_cast<int>(std::max(sum.tricks, sum.min));
}

}  // namespace

int CallBetterBid(Player player) {
    PlayerCards& cards = AIManager::CardsOf(player);
    // TryNil reads the available spades, so narrowing left from an earlier decision would hide
    // some of them.
    cards.Reset();
    if (TryNil(cards)) return 0;
    return std::max({MoreBigCal(cards), MoreEatCal(cards), SpadeGame::IsTeamGame() ? 0 : 1});
}

bool TryNil(const PlayerCards& cards) {
    const CardPtr topSpade = cards.GetMax(Suit::SPADES);
    if (topSpade && Height(topSpade) > kHighestNilSpade) return false;
    if (cards.GetAvailableNums(Suit::SPADES) > kMostNilSpades) return false;
    return std::ranges::all_of(kSideSuits, [&](Suit suit) { return IsSideSuitFitForNil(cards.Held(suit)); });
}

int MoreBigCal(const PlayerCards& cards) {
    return Estimate(cards, true);
}

int MoreEatCal(const PlayerCards& cards) {
    return Estimate(cards, false);
}

SuitEstimate BidCallCalculate(const PlayerCards& cards, Suit suit, bool asBig, float& spadeNormalRest) {
    const std::span<const CardPtr> held = cards.Held(suit);
    // In a void spade suit the balance is still 0, so this yields nothing and later suits find no
    // spades to trump with.
    if (held.empty()) return {.tricks = TakeFrom(spadeNormalRest, kMostTrumpingsOfAVoid)};

    const bool isSpades = suit == Suit::SPADES;
    const Winners winners = BigNum(held, suit, isSpades && asBig ? kWholeSuit : kSafeRounds);
    const bool hasAce = held.back()->GetRealRank() == kAceRank;
    const bool hasKing = held.size() >= 2 && held[held.size() - 2]->GetRealRank() == kKingRank;
    SuitEstimate estimate{.tricks = winners.earn, .min = !hasAce ? 0 : hasKing ? 1.5f : 1};
    if (isSpades) {
        // One low spade is held back: three below the lowest winner leave 2 for trumping.
        spadeNormalRest = std::max(0.f, winners.smallCount - 1);
        return estimate;
    }

    const auto extraLength = static_cast<float>(std::ssize(held) - kSafeRounds);
    // Without the ace, the winners found depend on a higher card being out of the way, so half a
    // trick is taken off.
    if (estimate.tricks > 0 && !hasAce) estimate.tricks -= 0.5f;
    // The shorter the suit, the more trumping it asks for: one card wants 1.5 tricks, two cards
    // want 1.
    if (extraLength < 0) estimate.tricks += TakeFrom(spadeNormalRest, 0.5f - extraLength * 0.5f);
    // Four cards owe 0.5, and five or more owe 1.
    if (estimate.tricks > kSureSideTricks) estimate.owe = std::clamp(extraLength * 0.5f, 0.f, 1.f);
    return estimate;
}

Winners BigNum(std::span<const CardPtr> suitCards, Suit suit, int bigNums) {
    const std::vector<int> outstanding = AIManager::TheGame().CardValueOnHand(suit);
    const int count = static_cast<int>(suitCards.size());
    Winners winners{.smallCount = static_cast<float>(count)};
    // The bound by count demands a low card for each higher round: a lone king with the ace out
    // earns nothing, but king and 7 earn one.
    for (int i = 0; i < std::min({count, bigNums, static_cast<int>(outstanding.size())}); ++i) {
        if (std::ranges::count(suitCards, outstanding[i], &ICard::GetRealRank) == 0) continue;
        const int below = count - 1 - i;
        const bool isShakyQueen = suitCards[below]->GetRealRank() == kQueenRank && bigNums != kWholeSuit;
        winners.earn += isShakyQueen ? 0.5f : 1;
        winners.smallCount = static_cast<float>(below);
    }
    return winners;
}

bool HasRestSpades(const PlayerCards& cards) {
    return BigNum(cards.Held(Suit::SPADES), Suit::SPADES, kWholeSuit).smallCount > 0;
}

}  // namespace Vantrel::Exp::AI::SpadeUtils
