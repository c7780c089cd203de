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

// A side is short of its bid and can still make it, giving away at most `spare` of the tricks left: then a few tricks
// lost set it. A side that can no longer make its bid is not counted, since more tricks against it are only bags.
// `TrickBiggest` is the side of the seat that is winning the trick.
class CheckBidSpare : public BaseCheck {
    enum class Side { SelfTeam, EnemyTeam, TrickBiggest, Up, Down, Partner };
    static constexpr std::string_view kSides[]{"SelfTeam", "EnemyTeam", "TrickBiggest", "Up", "Down", "Partner"};
    static constexpr int kTricksPerRound = 13;

    void Load(TaskParameters& p) override {
        p.ReadEnum("type", side_, kSides);
        p.Read("spare", spare_);
    }
    bool Holds() override {
        int left = kTricksPerRound;
        for (const Player seat : kPlayers) left -= Game().GainValue(seat);
        const auto close = [&](Player seat) {
            // As for the bid checks: a broken nil's tricks count for the enemy's bid, not for the own side's.
            const bool own = seat == Acting() || (IsTeamGame() && seat == Partner());
            const auto needed = [own](Player bidder) {
                return own && IsSelfOnlyNil(bidder) ? 0 : TricksNeeded(bidder);
            };
            const int side = needed(seat) + (IsTeamGame() ? needed(DealerExtensions::Opposite(seat)) : 0);
            return side > 0 && side <= left && left - side <= spare_;
        };
        switch (side_) {
            case Side::SelfTeam: return close(Acting());
            case Side::EnemyTeam: return std::ranges::any_of(Enemies(Acting()), close);
            case Side::TrickBiggest: return Game().TrickBiggestCard() != nullptr && close(Game().TrickBiggestPlayer());
            case Side::Up: return close(Other(OtherPlayerType::Up));
            case Side::Down: return close(Other(OtherPlayerType::Down));
            case Side::Partner: return close(Other(OtherPlayerType::Partner));
        }
        return true;
    }

    Side side_ = Side::EnemyTeam;
    int spare_ = kTricksPerRound;
};
REGISTER_TASK(CheckBidSpare);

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

// Bags cost points in this game. The rule's value is the penalty in points, or the bags that cost one; 0 is off.
class CheckBagPenalty : public BaseCheck {
    bool Holds() override { return Game().PenaltyBags() != 0; }
};
REGISTER_TASK(CheckBagPenalty);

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
