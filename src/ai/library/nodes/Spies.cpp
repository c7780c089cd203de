// Spies publish what another seat holds in a tree variable; the decorators around them narrow the acting seat by it.

#include <algorithm>

#include "ai/library/BehaviorCommon.h"
#include "ai/library/SharedVariables.h"
#include "ai/library/nodes/BaseAction.h"

namespace Vantrel::Exp::AI {

namespace {

using Constants::BehaviorTree::kSpiedCards;
using Constants::BehaviorTree::kSpiedSuits;

class Spy : public BaseAction {
protected:
    void Load(TaskParameters& p) override { Read(p, "spyType", spyType); }
    // Gets the seat's view just reset; tells whether there was anything to find.
    virtual bool Look(PlayerCards& cards) = 0;

    OtherPlayerType spyType = OtherPlayerType::Up;

private:
    TaskStatus OnUpdate() final {
        CardsOf(spyType).Reset();
        return SuccessIf(Look(CardsOf(spyType)));
    }
};

// Publishes one slot per suit, empty where the seat has no first-class card.
class OtherPlayerFirstClassCard : public Spy {
    void Load(TaskParameters& p) override {
        Spy::Load(p);
        p.Read("withOnBoard", withOnBoard_);
    }
    bool Look(PlayerCards& cards) override {
        cards.SelectFirstClass(withOnBoard_);
        CardPtrs slots;
        for (const Suit suit : kSuits) slots.push_back(cards.GetMax(suit));
        Owner().SetVariable(kSpiedCards, SharedCards(slots));
        if (cards.GetAvailableNums() > 0) return true;
        cards.Reset();
        return false;
    }

    bool withOnBoard_ = true;
};
REGISTER_TASK(OtherPlayerFirstClassCard);

class SpyBlankSuit : public Spy {
    bool Look(PlayerCards& cards) override {
        std::vector<Suit> blank;
        std::ranges::copy_if(kSuits, std::back_inserter(blank), [&](Suit suit) { return cards.Held(suit).empty(); });
        Owner().SetVariable(kSpiedSuits, SharedSuits(blank));
        return true;
    }
};
REGISTER_TASK(SpyBlankSuit);

// Publishes the seat's highest, or lowest, legal cards.
template <void (*kSelect)(PlayerCards&)>
class SpyLegalCard : public Spy {
    bool Look(PlayerCards& cards) override {
        BehaviorCommon::SelectLegalSuit(cards, Other(spyType));
        kSelect(cards);
        Owner().SetVariable(kSpiedCards, SharedCards(cards.AvailableCards()));
        return cards.GetAvailableNums() > 0;
    }
};
using SpyMaxCard = SpyLegalCard<BehaviorCommon::MaxRankCard>;
REGISTER_TASK(SpyMaxCard);
using SpyMinCard = SpyLegalCard<BehaviorCommon::MinRankCard>;
REGISTER_TASK(SpyMinCard);

// Fails, changing nothing, unless its child has succeeded and the variable has been published.
template <class Spied, const std::string_view& kVariable>
class SpiedDecorator : public BaseDecorator {
    virtual void Narrow(const Spied& spied) = 0;

    TaskStatus Decorate(TaskStatus status) final {
        const Spied* spied = Owner().template ValueOf<Spied>(kVariable);
        if (status != TaskStatus::Success || !spied) return TaskStatus::Failure;
        Narrow(*spied);
        return SuccessIfAvailable();
    }
};

// Suits without a spied card stay as they are.
class BiggerThanSpied : public SpiedDecorator<CardPtrs, kSpiedCards> {
    void Load(TaskParameters& p) override { p.Read("biggerNum", biggerNum_); }
    void Narrow(const CardPtrs& spied) override {
        for (const CardPtr& card : spied) {
            if (card) Cards().SelectRankBT(card->GetRealCardSuit(), card.get(), biggerNum_);
        }
    }

    int biggerNum_ = 0;
};
REGISTER_TASK(BiggerThanSpied);

// An empty slot switches its suit off.
class LessThanSpied : public SpiedDecorator<CardPtrs, kSpiedCards> {
    void Load(TaskParameters& p) override { p.Read("smallNum", smallNum_); }
    void Narrow(const CardPtrs& spied) override {
        for (std::size_t slot = 0; slot < spied.size(); ++slot) {
            if (const CardPtr& card = spied[slot]) {
                Cards().SelectRankLT(card->GetRealCardSuit(), *card, smallNum_);
            } else {
                Cards().SetSuitAvailable(kSuits.at(slot), false);
            }
        }
    }

    int smallNum_ = 0;
};
REGISTER_TASK(LessThanSpied);

class UseSpiedSuit : public SpiedDecorator<std::vector<Suit>, kSpiedSuits> {
    void Narrow(const std::vector<Suit>& spied) override {
        BySuit<bool> kept{};
        for (const Suit suit : spied) kept[suit] = true;
        Cards().KeepSuits(kept);
    }
};
REGISTER_TASK(UseSpiedSuit);

}  // namespace

}  // namespace Vantrel::Exp::AI
