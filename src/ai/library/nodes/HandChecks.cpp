// Conditions on what a seat holds. They go by its view as earlier nodes left it, and some narrow that view further.

#include "ai/library/BehaviorCommon.h"
#include "ai/library/SpadeUtils.h"
#include "ai/library/nodes/BaseAction.h"

namespace Vantrel::Exp::AI {

namespace {

// Resets the acting seat's view, whichever seat it looks at.
class CheckHasRestSpades : public BaseCheck {
    void Load(TaskParameters& p) override { Read(p, "playerType", seat_); }
    bool Holds() override {
        Cards().Reset();
        return SpadeUtils::HasRestSpades(CardsOf(seat_));
    }

    OtherPlayerType seat_ = OtherPlayerType::Self;
};
REGISTER_TASK(CheckHasRestSpades);

class CheckHasSuit : public BaseCheck {
    void Load(TaskParameters& p) override {
        Read(p, "needSuit", needSuit_);
        Read(p, "playerType", seat_);
    }
    bool Holds() override { return CardsOf(seat_).HasAvailable(needSuit_); }

    Suit needSuit_ = Suit::HEARTS;
    OtherPlayerType seat_ = OtherPlayerType::Up;
};
REGISTER_TASK(CheckHasSuit);

// Leaves the seat's view with exactly its legal cards that beat the trick.
class HasBiggerThanTrick : public BaseCheck {
    void Load(TaskParameters& p) override { Read(p, "other", seat_); }

protected:
    bool Holds() override {
        PlayerCards& cards = CardsOf(seat_);
        cards.Reset();
        BehaviorCommon::SelectLegalSuit(cards, Other(seat_));
        BehaviorCommon::SelectBiggerThanTrick(cards, 0);
        return cards.GetAvailableNums() > 0;
    }

    OtherPlayerType seat_ = OtherPlayerType::Partner;
};
REGISTER_TASK(HasBiggerThanTrick);

// The seat cannot stay under the trick: every one of its legal cards beats it. Leaves the seat's view with those cards.
class HasOnlyBiggerThanTrick : public BaseCheck {
    void Load(TaskParameters& p) override { Read(p, "other", seat_); }
    bool Holds() override {
        if (!Game().TrickBiggestCard()) return false;
        PlayerCards& cards = CardsOf(seat_);
        cards.Reset();
        BehaviorCommon::SelectLegalSuit(cards, Other(seat_));
        const int legal = cards.GetAvailableNums();
        BehaviorCommon::SelectBiggerThanTrick(cards, 0);
        return legal > 0 && cards.GetAvailableNums() == legal;
    }

    OtherPlayerType seat_ = OtherPlayerType::Partner;
};
REGISTER_TASK(HasOnlyBiggerThanTrick);

// The seat takes the trick whatever the others still to play do: it has legal cards that beat the trick and the
// highest legal card of every other seat after the acting one. Leaves the seat's view with those cards.
class CanHoldTrick : public HasBiggerThanTrick {
    bool Holds() override {
        if (!Game().TrickBiggestCard() || !HasBiggerThanTrick::Holds()) return false;
        PlayerCards& cards = CardsOf(seat_);
        const Suit led = Game().TrickBeginSuit();
        for (Player later = DealerExtensions::Next(Acting()); later != Game().TrickBeginner();
             later = DealerExtensions::Next(later)) {
            // Of another seat's cards, only its top one of the led suit or, without that suit, its top spade can beat
            // a card that holds the trick.
            const PlayerCards& hand = AIManager::CardsOf(later);
            const Suit danger = hand.GetTotalNums(led) > 0 ? led : Suit::SPADES;
            if (later == Other(seat_) || hand.GetTotalNums(danger) == 0) continue;
            for (const Suit suit : kSuits) {
                if (cards.HasAvailable(suit)) cards.SelectRankBT(suit, hand.Held(danger).back().get(), 0);
            }
        }
        return cards.GetAvailableNums() > 0;
    }
};
REGISTER_TASK(CanHoldTrick);

class HasSameSuitOfTrick : public BaseCheck {
    void Load(TaskParameters& p) override {
        p.Read("needSame", needSame_);
        Read(p, "other", seat_);
    }
    bool Holds() override { return CardsOf(seat_).HasAvailable(Game().TrickBeginSuit()) == needSame_; }

    bool needSame_ = true;
    OtherPlayerType seat_ = OtherPlayerType::Self;
};
REGISTER_TASK(HasSameSuitOfTrick);

// In the led suit, the seat can get above the acting seat's lowest card.
class HasTrickSuitBiggerThanSelf : public BaseCheck {
    void Load(TaskParameters& p) override { Read(p, "other", seat_); }
    bool Holds() override {
        const CardPtr highest = CardsOf(seat_).GetMax(Game().TrickBeginSuit());
        const CardPtr ownLowest = Cards().GetMin(Game().TrickBeginSuit());
        return highest && (!ownLowest || CardHelper::BiggerThanFollow(*highest, *ownLowest));
    }

    OtherPlayerType seat_ = OtherPlayerType::Partner;
};
REGISTER_TASK(HasTrickSuitBiggerThanSelf);

// Leaves the seat at most that one card of the led suit.
class HasTrickSuitFirstClass : public BaseCheck {
    void Load(TaskParameters& p) override {
        Read(p, "other", seat_);
        p.Read("withOnBoard", withOnBoard_);
    }
    bool Holds() override {
        CardsOf(seat_).SelectFirstClass(Game().TrickBeginSuit(), withOnBoard_);
        return CardsOf(seat_).HasAvailable(Game().TrickBeginSuit());
    }

    OtherPlayerType seat_ = OtherPlayerType::Partner;
    bool withOnBoard_ = true;
};
REGISTER_TASK(HasTrickSuitFirstClass);

}  // namespace

}  // namespace Vantrel::Exp::AI
