// Filters that switch the acting seat's suits on and off.

#include <algorithm>
#include <optional>

#include "ai/library/BehaviorCommon.h"
#include "ai/library/SpadeGame.h"
#include "ai/library/nodes/BaseAction.h"
#include "engine/core/Log.h"

namespace Vantrel::Exp::AI {

namespace {

class ResetCards : public BaseFilter {
    void Load(TaskParameters& p) override { Read(p, "otherType", seat_); }
    void OnStart() override {
        CardsOf(seat_).Reset();
        engine::Log("{ " + Cards().AllCards() + " }");
        LogView();
    }

    OtherPlayerType seat_ = OtherPlayerType::Self;
};
REGISTER_TASK(ResetCards);

class LegalSuit : public BaseFilter {
    void OnStart() override {
        BehaviorCommon::SelectLegalSuit(Cards(), Acting());
        LogView();
    }
};
REGISTER_TASK(LegalSuit);

template <void (PlayerCards::*kSet)(Suit, bool), bool kAvailable>
class SuitSwitch : public BaseFilter {
    void Load(TaskParameters& p) override { Read(p, "suit", suit_); }
    void OnStart() override {
        (Cards().*kSet)(suit_, kAvailable);
        LogView();
    }

    Suit suit_ = Suit::HEARTS;
};
using ForceSuit = SuitSwitch<&PlayerCards::SetOnlySuitAvailable, true>;
REGISTER_TASK(ForceSuit);
using IsSuit = SuitSwitch<&PlayerCards::SetSuitAvailable, true>;
REGISTER_TASK(IsSuit);
using IsNotSuit = SuitSwitch<&PlayerCards::SetSuitAvailable, false>;
REGISTER_TASK(IsNotSuit);

// Leaves no card, and so always fails.
class LonelySuitCard : public BaseFilter {
    void OnStart() override {
        for (const Suit suit : kSuits) {
            if (Cards().HasAvailable(suit)) Cards().SetSuitAvailable(suit, false);
        }
        LogView();
    }
};
REGISTER_TASK(LonelySuitCard);

// The suits of which the seat holds fewest cards.
class MinSuitNum : public BaseFilter {
    // Spades are weighed like any suit, come before all others, or after them.
    enum class SpadeOrder { Same, Before, After };
    static constexpr std::string_view kOrders[]{"Same", "Before", "After"};

    void Load(TaskParameters& p) override { p.ReadEnum("spadeOrder", spadeOrder_, kOrders); }
    void OnStart() override {
        PlayerCards& cards = Cards();
        const bool hasSpades = cards.HasAvailable(Suit::SPADES);
        if (spadeOrder_ == SpadeOrder::Before && hasSpades) return cards.SetOnlySuitAvailable(Suit::SPADES, true);

        BehaviorCommon::LeastSuits shortest;
        for (const Suit suit : kSideSuits) {
            if (!cards.HasAvailable(suit)) continue;
            engine::Log("{0}", cards.GetTotalNums(suit));
            shortest.Weigh(suit, cards.GetTotalNums(suit));
        }
        if (spadeOrder_ == SpadeOrder::Same && hasSpades) {
            shortest.Weigh(Suit::SPADES, cards.GetTotalNums(Suit::SPADES));
        } else {
            shortest.kept[Suit::SPADES] = spadeOrder_ != SpadeOrder::After || !cards.HasAvailableSideSuit();
        }
        cards.KeepSuits(shortest.kept);
        LogView();
    }

    SpadeOrder spadeOrder_ = SpadeOrder::Same;
};
REGISTER_TASK(MinSuitNum);

// The side suit in which the seat's share of the cards still out is best; the earlier suit on a tie.
template <class IsBetter>
class SuitNumRate : public BaseFilter {
    void OnStart() override {
        std::optional<Suit> chosen;
        float best = 0;
        for (const Suit suit : kSideSuits) {
            const std::size_t out = Game().CardValueOnHand(suit).size();
            if (!Cards().HasAvailable(suit) || out == 0) continue;
            const float share = static_cast<float>(Cards().GetTotalNums(suit)) / static_cast<float>(out);
            if (chosen && !IsBetter()(share, best)) continue;
            chosen = suit;
            best = share;
        }
        if (chosen) Cards().SetOnlySuitAvailable(*chosen, true);
        LogView();
    }
};
using MaxSuitNumRate = SuitNumRate<std::greater<>>;
REGISTER_TASK(MaxSuitNumRate);
using MinSuitNumRate = SuitNumRate<std::less<>>;
REGISTER_TASK(MinSuitNumRate);

// For a lead: keeps the suits in which the seat would take a trick led with the acting seat's lowest card of the suit,
// following with a higher card or, void of a side suit, with a spade. With `must`, only those in which it follows and
// holds nothing under that card; with `beaten` false, the other suits instead.
class LeadBeatenBy : public BaseFilter {
    void Load(TaskParameters& p) override {
        Read(p, "other", seat_);
        p.Read("must", must_);
        p.Read("beaten", beaten_);
    }
    void OnStart() override {
        const PlayerCards& other = CardsOf(seat_);
        BySuit<bool> kept{};
        for (const Suit suit : kSuits) {
            const CardPtr lowest = Cards().GetMin(suit);
            if (!lowest) continue;
            const std::span<const CardPtr> held = other.Held(suit);
            const bool beaten = held.empty()
                                    ? !must_ && suit != Suit::SPADES && !other.Held(Suit::SPADES).empty()
                                    : !CardHelper::BiggerThanFollow(*lowest, *(must_ ? held.front() : held.back()));
            kept[suit] = beaten == beaten_;
        }
        Cards().KeepSuits(kept);
        LogView();
    }

    OtherPlayerType seat_ = OtherPlayerType::Down;
    bool must_ = false;
    bool beaten_ = true;
};
REGISTER_TASK(LeadBeatenBy);

// Side suits rather than spades, and among them those that no enemy is known to lack.
class NotOppoNoneSuit : public BaseFilter {
    void OnStart() override {
        PlayerCards& cards = Cards();
        BySuit<bool> followed{{true, true, true, true}};
        for (const Player enemy : SpadeGame::Enemies(Acting())) {
            for (const Suit suit : kSideSuits) followed[suit] &= !Game().PlayerNoneSuit()[enemy][suit];
        }
        const auto isSafe = [&](Suit suit) { return followed[suit] && cards.HasAvailable(suit); };
        if (std::ranges::any_of(kSideSuits, isSafe)) cards.KeepSuits(followed);
        if (cards.HasAvailableSideSuit()) cards.SetSuitAvailable(Suit::SPADES, false);
        LogView();
    }
};
REGISTER_TASK(NotOppoNoneSuit);

}  // namespace

}  // namespace Vantrel::Exp::AI
