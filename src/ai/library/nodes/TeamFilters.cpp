// Filters over the views of the acting seat and its partner together.

#include <algorithm>

#include "ai/library/BehaviorCommon.h"
#include "ai/library/SpadeUtils.h"
#include "ai/library/nodes/BaseAction.h"
#include "engine/core/Log.h"

namespace Vantrel::Exp::AI {

namespace {

// Keeps the team's top spades back.
class NotKingCard : public BaseTeamFilter {
    void OnStart() override {
        const std::vector<int> run = BehaviorCommon::GetTeamKingClass(Cards(), PartnerCards());
        if (run.empty()) return;
        Cards().SelectRankLT(Suit::SPADES, BaseCard(Suit::SPADES, run.front()), 0);
        LogView();
    }
};
REGISTER_TASK(NotKingCard);

class TeamMinSuit : public BaseTeamFilter {
protected:
    void Weigh(Suit suit, int available) {
        if (available > 0) shortest_.Weigh(suit, available);
    }
    // Applies the outcome of the weighing to both views, and gives the number of suits kept.
    int KeepShortest() {
        Cards().KeepSuits(shortest_.kept);
        PartnerCards().KeepSuits(shortest_.kept);
        return static_cast<int>(std::ranges::count(shortest_.kept, true));
    }
    void LogViews(int figure) const {
        engine::Log("[AI]{0}: {1} | {2} | {3}", Name(), figure, Cards().ToString(), PartnerCards().ToString());
    }

private:
    void OnStart() final { shortest_ = {}; }

    BehaviorCommon::LeastSuits shortest_;
};

// The suit that is shortest in either hand. Fails on a tie.
class TeamEachMinSuit : public TeamMinSuit {
    TaskStatus OnUpdate() override {
        for (const Suit suit : kSuits) {
            Weigh(suit, Cards().GetAvailableNums(suit));
            Weigh(suit, PartnerCards().GetAvailableNums(suit));
        }
        const int suits = KeepShortest();
        LogViews(suits);
        return SuccessIf(suits == 1);
    }
};
REGISTER_TASK(TeamEachMinSuit);

// The suits that are shortest in both hands together.
class TeamTotalMinSuit : public TeamMinSuit {
    TaskStatus OnUpdate() override {
        for (const Suit suit : kSuits)
            Weigh(suit, Cards().GetAvailableNums(suit) + PartnerCards().GetAvailableNums(suit));
        KeepShortest();
        LogViews(Cards().GetAvailableNums());
        return SuccessIfAvailable();
    }
};
REGISTER_TASK(TeamTotalMinSuit);

// Narrows both views to their first-class cards, then keeps the suits in which both, one or none of them has one.
class TeamFirstClassSuit : public BaseTeamFilter {
    enum class TeamNeedType { Both, One, None };
    static constexpr std::string_view kNeedTypes[]{"Both", "One", "None"};

    void Load(TaskParameters& p) override {
        p.ReadEnum("needType", needType_, kNeedTypes);
        p.Read("withOnBoard", withOnBoard_);
    }
    void OnStart() override {
        PartnerCards().SelectFirstClass(withOnBoard_);
        Cards().SelectFirstClass(withOnBoard_);
        for (const Suit suit : kSuits) {
            if (!Keeps(Cards().HasAvailable(suit), PartnerCards().HasAvailable(suit)))
                Cards().SetSuitAvailable(suit, false);
        }
        LogView();
    }
    bool Keeps(bool own, bool partners) const {
        if (needType_ == TeamNeedType::Both) return own && partners;
        return (own || partners) == (needType_ == TeamNeedType::One);
    }

    TeamNeedType needType_ = TeamNeedType::None;
    bool withOnBoard_ = true;
};
REGISTER_TASK(TeamFirstClassSuit);

// Gives the partner the acting seat's suits, then empties the view of whichever has no spade below its winning ones.
class TeamRestSpades : public BaseTeamFilter {
    void OnStart() override {
        for (const Suit suit : kSuits) PartnerCards().SetSuitAvailable(suit, Cards().IsSuitOn(suit));
        for (PlayerCards* cards : {&Cards(), &PartnerCards()}) {
            if (!SpadeUtils::HasRestSpades(*cards)) cards->SetAllSuitAvailable(false);
        }
        engine::Log("[AI]{0}: {1} | {2}", Name(), Cards().ToString(), PartnerCards().ToString());
    }
    TaskStatus OnUpdate() override {
        return SuccessIf(Cards().GetAvailableNums() + PartnerCards().GetAvailableNums() > 0);
    }
};
REGISTER_TASK(TeamRestSpades);

}  // namespace

}  // namespace Vantrel::Exp::AI
