#include "ai/simple/BidEstimate.h"

#include <algorithm>
#include <cmath>

namespace spades {

namespace {

constexpr std::array kSideSuits{CardSuit::Heart, CardSuit::Club, CardSuit::Diamond};
constexpr int kHonourCount = 4;
constexpr unsigned kAceBit = 0b1000;
constexpr int kJack = 11;
constexpr int kLowestJoker = 15;
// A spade from this number up, or this many of them, will take a trick sooner or later.
constexpr int kSpadeTooHighForNil = 8;
constexpr int kLongSpades = 4;
constexpr float kPerExtraSpade = 0.5f;

struct SuitWorth {
    float base;
    float perSmallCard;

    float Tricks(int smallCards) const { return std::max(0.f, base + perSmallCard * static_cast<float>(smallCards)); }
};

// Both by the honours held, as the bits ace, king, queen, jack.
constexpr SuitWorth kSpadeWorth[]{
    {0, 0.3f},    {0, 0.4f},    {0, 0.5f},    {0.5f, 0.5f},  // none, J, Q, QJ
    {0.5f, 0.5f}, {1, 0.5f},    {1.5f, 0.5f}, {2.5f, 0.5f},  // K, KJ, KQ, KQJ
    {1, 0.5f},    {1.5f, 0.5f}, {1.5f, 0.5f}, {2, 0.5f},     // A, AJ, AQ, AQJ
    {2, 0.5f},    {2.5f, 0.5f}, {3, 0.5f},    {4, 0.5f},     // AK, AKJ, AKQ, AKQJ
};
constexpr SuitWorth kSideSuitWorth[]{
    {1, -0.4f}, {0.5f, -0.3f}, {1, -0.5f}, {0.5f, 0},      // none, J, Q, QJ
    {0.5f, 0},  {0.5f, 0},     {1, -0.3f}, {2, -0.5f},     // K, KJ, KQ, KQJ
    {1, 0},     {1, 0},        {1, 0},     {1.5f, -0.5f},  // A, AJ, AQ, AQJ
    {2, -0.5f}, {2, -0.5f},    {3, -0.5f}, {2.5f, -0.5f},  // AK, AKJ, AKQ, AKQJ
};

}  // namespace

int BidEstimate::Bid() const {
    return CheckNil(static_cast<int>(std::nearbyint(static_cast<double>(SeniorBidNumber()))));
}

int BidEstimate::CheckNil(int bidNum) const {
    if (bidNum > 0) return bidNum;
    return CanCallNil() && !HasAnyACard() ? 0 : 1;
}

float BidEstimate::SeniorBidNumber() const {
    const int smallSpades = CountBelow(CardSuit::Spade, rule_ == GameRule::newYorkCity ? kLowestJoker : kJack);
    const auto [sideTricks, trumpings] = OtherSuitBidNum();
    float tricks = SpadeBidNumber(smallSpades) + sideTricks;
    // Each trumping uses up a small spade.
    if (const auto most = static_cast<float>(smallSpades); trumpings > most) tricks = tricks - trumpings + most;
    tricks += static_cast<float>(std::max(0, hand_.Count(CardSuit::Spade) - kLongSpades)) * kPerExtraSpade;
    return std::clamp<float>(tricks, 0, kTricksPerRound);
}

float BidEstimate::SpadeBidNumber(int smallSCounts) const {
    return kSpadeWorth[Honours(CardSuit::Spade)].Tricks(smallSCounts);
}

std::pair<float, float> BidEstimate::OtherSuitBidNum() const {
    float total = 0;
    float withoutHonours = 0;
    for (const CardSuit suit : kSideSuits) {
        const unsigned honours = Honours(suit);
        const float tricks = kSideSuitWorth[honours].Tricks(CountBelow(suit, kJack));
        total += tricks;
        if (honours == 0) withoutHonours += tricks;
    }
    return {total, withoutHonours};
}

unsigned BidEstimate::Honours(CardSuit suit) const {
    unsigned honours = 0;
    // The deck lists each suit from its highest card down.
    for (int index = 0, seen = 0; seen < kHonourCount; ++index) {
        const Card card = CardAt(index, rule_);
        if (card.suit != suit) continue;
        if (hand_.Contains(card)) honours |= kAceBit >> seen;
        ++seen;
    }
    return honours;
}

int BidEstimate::CountBelow(CardSuit suit, int number) const {
    return hand_.Of(suit).Where([number](Card card) { return card.number < number; }).size();
}

bool BidEstimate::CanCallNil() const {
    const int spades = hand_.Count(CardSuit::Spade);
    return spades < kLongSpades && CountBelow(CardSuit::Spade, kSpadeTooHighForNil) == spades &&
           std::ranges::all_of(kSideSuits, [this](CardSuit suit) { return Honours(suit) == 0; });
}

bool BidEstimate::HasAnyACard() const {
    return std::ranges::any_of(kSuitOrder, [this](CardSuit suit) { return Honours(suit) & kAceBit; });
}

}  // namespace spades
