// Filters that narrow the windows of the acting seat's suits.

#include <algorithm>

#include "ai/library/BehaviorCommon.h"
#include "ai/library/nodes/BaseAction.h"

namespace Vantrel::Exp::AI {

namespace {

using BehaviorCommon::FirstClassRank;
using BehaviorCommon::SelectBiggerThanTrick;

// Beats the trick by at least that many ranks.
class BiggerThanRank : public BaseFilter {
    void Load(TaskParameters& p) override { p.Read("rank", rank_); }
    void OnStart() override {
        SelectBiggerThanTrick(Cards(), rank_);
        LogView();
    }

    int rank_ = 11;
};
REGISTER_TASK(BiggerThanRank);

// A seat that leads has no card to beat, so its view stays as earlier filters left it.
class BiggerThanTrick : public BaseFilter {
    void Load(TaskParameters& p) override { p.Read("biggerNum", biggerNum_); }
    void OnStart() override {
        if (Acting() != Game().TrickBeginner()) SelectBiggerThanTrick(Cards(), biggerNum_);
        LogView();
    }

    int biggerNum_ = 0;
};
REGISTER_TASK(BiggerThanTrick);

class LessThanTrick : public BaseFilter {
    void Load(TaskParameters& p) override { p.Read("lessNum", lessNum_); }
    void OnStart() override {
        const CardPtr winning = Game().TrickBiggestCard();
        // With no card on the table every suit goes off. The loop below depends on that: it skips
        // suits without an available card, so it never dereferences the null `winning`.
        if (!winning) Cards().SetAllSuitAvailable(false);
        for (const Suit suit : kSuits) {
            if (Cards().HasAvailable(suit)) Cards().SelectRankLT(suit, *winning, lessNum_);
        }
        LogView();
    }

    int lessNum_ = 0;
};
REGISTER_TASK(LessThanTrick);

// The bound is built anew in each suit, so the trick plays no part, unlike in LessThanTrick.
class LessThanRank : public BaseFilter {
    void Load(TaskParameters& p) override { p.Read("rank", rank_); }
    void OnStart() override {
        for (const Suit suit : kSuits) {
            if (Cards().HasAvailable(suit)) Cards().SelectRankLT(suit, BaseCard(suit, rank_), 0);
        }
        LogView();
    }

    int rank_ = kQueenRank;
};
REGISTER_TASK(LessThanRank);

// Narrows only the suits in which that leaves a card.
class RankPreference : public BaseFilter {
    // Called only for a suit with an available card, with a bound of that suit. An override must
    // check that a card would remain, as the loop does not restore a suit.
    virtual void Prefer(PlayerCards& cards, const BaseCard& bound) = 0;

    void Load(TaskParameters& p) final { p.Read("rank", rank_); }
    void OnStart() final {
        // An ace as the rank means no preference: nothing is narrowed, whichever way the subclass
        // leans.
        if (rank_ == kAceRank) return;
        for (const Suit suit : kSuits) {
            if (Cards().HasAvailable(suit)) Prefer(Cards(), BaseCard(suit, rank_));
        }
        LogView();
    }

    int rank_ = 0;
};

class PrefGreatThanRank : public RankPreference {
    void Prefer(PlayerCards& cards, const BaseCard& bound) override {
        const Suit suit = bound.GetRealCardSuit();
        // The highest card decides for the suit. With rank 8, a holding of 4 and 10 keeps the 10,
        // while 4 and 6 both stay.
        if (Height(cards.GetMax(suit)) > bound.GetRealRank()) cards.SelectRankBT(suit, &bound, 0);
    }
};
REGISTER_TASK(PrefGreatThanRank);

class PrefLessThanRank : public RankPreference {
    void Prefer(PlayerCards& cards, const BaseCard& bound) override {
        const Suit suit = bound.GetRealCardSuit();
        // Here the lowest card decides. With rank 8, a holding of 4 and 10 keeps the 4, while 9
        // and 10 both stay.
        if (Height(cards.GetMin(suit)) < bound.GetRealRank()) cards.SelectRankLT(suit, bound, 0);
    }
};
REGISTER_TASK(PrefLessThanRank);

class FirstClassCard : public BaseFilter {
    void Load(TaskParameters& p) override { p.Read("withOnBoard", withOnBoard_); }
    void OnStart() override {
        Cards().SelectFirstClass(withOnBoard_);
        LogView();
    }

    bool withOnBoard_ = true;
};
REGISTER_TASK(FirstClassCard);

// As FirstClassCard without the trick, but for the suits that are off too.
class HeadRank : public BaseFilter {
    void OnStart() override {
        for (const Suit suit : kSuits) Cards().SelectTopRank(suit, FirstClassRank(suit, false));
        LogView();
    }
};
REGISTER_TASK(HeadRank);

class MaxRankCard : public BaseFilter {
    void OnStart() override {
        // The namespace must be spelled out, as the plain name means this class here. SpyMaxCard
        // selects with the same function, so changing it affects both.
        BehaviorCommon::MaxRankCard(Cards());
        LogView();
    }
};
REGISTER_TASK(MaxRankCard);

class MinRankCard : public BaseFilter {
    void OnStart() override {
        BehaviorCommon::MinRankCard(Cards());
        LogView();
    }
};
REGISTER_TASK(MinRankCard);

class TrickBiggestNeighbour : public BaseFilter {
    void OnStart() override {
        if (const CardPtr winning = Game().TrickBiggestCard()) Cards().SelectNeighbourRank(*winning);
        LogView();
    }
    // Without a winning card OnStart narrows nothing, so this has to fail by itself even though
    // cards are still available.
    TaskStatus OnUpdate() override { return Game().TrickBiggestCard() ? SuccessIfAvailable() : TaskStatus::Failure; }
};
REGISTER_TASK(TrickBiggestNeighbour);

// In the led suit, the highest card under the cheapest one with which the other seat can overtake.
class TrickSuitBiggestCardSmallThanOtherMin : public BaseFilter {
    void Load(TaskParameters& p) override { Read(p, "otherType", seat_); }
    void OnStart() override {
        const Suit led = Game().TrickBeginSuit();
        const std::span<const CardPtr> others = CardsOf(seat_).Available(led);
        const CardPtr lowest = Cards().GetMin(led);
        // Without a card of the led suit there is nothing to compare, so the view stays. If the
        // other seat has none either, the search below runs over an empty span and never touches
        // the null `lowest`.
        if (!lowest && !others.empty()) return;

        const auto cover = std::ranges::find_if(
            others, [&lowest](const CardPtr& card) { return CardHelper::BiggerThanFollow(*card, *lowest); });
        // The other seat cannot overtake even the lowest card, so the led suit is given up and
        // other suits stay as they were.
        if (cover == others.end()) return Cards().SetSuitAvailable(led, false);
        // With 5, 9 and queen against 3, 10 and king, the cover is the 10, the first card above
        // the 5. That leaves 5 and 9, of which the 9 is kept.
        Cards().SelectRankLT(led, **cover, 0);
        Cards().SelectTop(led);
        LogView();
    }

    OtherPlayerType seat_ = OtherPlayerType::Partner;
};
REGISTER_TASK(TrickSuitBiggestCardSmallThanOtherMin);

}  // namespace

}  // namespace Vantrel::Exp::AI
