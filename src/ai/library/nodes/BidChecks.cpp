// Conditions on the bids and the score.

#include <algorithm>

#include "ai/library/BehaviorCommon.h"
#include "ai/library/SpadeGame.h"
#include "ai/library/nodes/BaseAction.h"
#include "engine/core/Log.h"

namespace Vantrel::Exp::AI {

namespace {

using namespace SpadeGame;

class CheckBid : public BaseCheck {
    enum class BidCheckType { SelfTeam, EnemyTeam };
    static constexpr std::string_view kTypes[]{"SelfTeam", "EnemyTeam"};

    void Load(TaskParameters& p) override { p.ReadEnum("type", type_, kTypes); }
    bool Holds() override {
        return type_ == BidCheckType::SelfTeam ? SelfTeamBidDoing(Acting()) : EnemyTeamBidDoing(Acting());
    }

    BidCheckType type_ = BidCheckType::SelfTeam;
};
REGISTER_TASK(CheckBid);

enum class NilCheckType { SelfTeam, Self, Enemy, Partner };
using NilTests = EnumArray<NilCheckType, bool (*)(Player)>;
constexpr NilTests kLiveNil{{IsSelfTeamNil, IsSelfNil, IsEnemyNil, IsPartnerNil}};
constexpr NilTests kBidNil{{IsSelfTeamOnlyNil, IsSelfOnlyNil, IsEnemyOnlyNil, IsPartnerOnlyNil}};

template <const NilTests& kTests>
class NilCheck : public BaseCheck {
    static constexpr std::string_view kTypes[]{"SelfTeam", "Self", "Enemy", "Partner"};

    void Load(TaskParameters& p) override { p.ReadEnum("type", type_, kTypes); }
    bool Holds() override { return kTests[type_](Acting()); }

    NilCheckType type_ = NilCheckType::SelfTeam;
};
using CheckNil = NilCheck<kLiveNil>;
REGISTER_TASK(CheckNil);
using CheckOnlyNil = NilCheck<kBidNil>;
REGISTER_TASK(CheckOnlyNil);

// A nil enemy plays before, or after, the acting seat in this trick.
class CheckNilPos : public BaseCheck {
    void Load(TaskParameters& p) override { p.Read("nilBefore", nilBefore_); }
    bool Holds() override {
        return std::ranges::any_of(GetNilEnemy(Acting()), [this](Player enemy) {
            return (GetSelfPosition(enemy) < GetSelfPosition(Acting())) == nilBefore_;
        });
    }

    bool nilBefore_ = true;
};
REGISTER_TASK(CheckNilPos);

// The side's score, with its bags and a broken nil, is heading below minus the goal.
class CheckMustLose : public BaseCheck {
    static constexpr int kPointsPerPenalty = 10;

    static bool BrokeNil(Player seat) { return IsSelfOnlyNil(seat) && !IsSelfNil(seat); }

    bool Holds() override {
        const Player seat = Acting();
        const int score =
            IsTeamGame() ? Score().TeamTotalScore(DealerExtensions::Team(seat)) : Score().TotalScore(seat);
        const int bags = Score().TotalBags(seat);
        const int penalty = Game().PenaltyBags() == 0 ? 0 : kPointsPerPenalty * (bags / Game().PenaltyBags());
        const int nilLoss = BrokeNil(seat) || (IsTeamGame() && BrokeNil(Partner())) ? Game().NilBouns() : 0;
        const int mustScore = score + bags - penalty - nilLoss;
        engine::Log("CheckMustLose MustScore : {0}", mustScore);
        return mustScore < -Game().TargetPoint();
    }
};
REGISTER_TASK(CheckMustLose);

// The seat's sure spades do not bring its bid home.
class CheckKingClassCardNotEnough : public BaseCheck {
    void Load(TaskParameters& p) override { Read(p, "playerType", seat_); }
    bool Holds() override { return BehaviorCommon::KingClassCardNums(CardsOf(seat_)) < TricksNeeded(Other(seat_)); }

    OtherPlayerType seat_ = OtherPlayerType::Self;
};
REGISTER_TASK(CheckKingClassCardNotEnough);

// The team's sure spades bring its bid home. Beside a nil, the one bidder's have to cover its whole bid.
class IsKingClassOverNeed : public BaseTeamAction {
protected:
    static bool BothBid() { return !IsSelfOnlyNil(Acting()) && !IsSelfOnlyNil(Partner()); }
    static int TeamTopSpades() { return BehaviorCommon::TeamKingClassCardNums(Cards(), PartnerCards()); }

    bool Holds() override {
        if (BothBid()) return TeamTopSpades() >= TricksNeeded(Acting()) + TricksNeeded(Partner());
        const Player bidder = IsSelfOnlyNil(Acting()) ? Partner() : Acting();
        return BehaviorCommon::KingClassCardNums(AIManager::CardsOf(bidder)) >= Game().BidValue(bidder);
    }
};
REGISTER_TASK(IsKingClassOverNeed);

// The opposite, except that it also holds once those spades cover all but one of the tricks left.
class CheckTeamKingClassCardNotEnough : public IsKingClassOverNeed {
    bool Holds() override {
        return !IsKingClassOverNeed::Holds() || (BothBid() && TeamTopSpades() >= Cards().GetTotalNums() - 1);
    }
};
REGISTER_TASK(CheckTeamKingClassCardNotEnough);

}  // namespace

}  // namespace Vantrel::Exp::AI
