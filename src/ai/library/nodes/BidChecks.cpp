// Conditions on the bids and the score.

#include <algorithm>
#include <vector>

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

// What the seat's side still needs towards its bid. As for the bid checks, a broken nil's tricks count for the enemy's
// bid, not for the own side's.
int SideNeeds(Player acting, Player seat) {
    const bool own = seat == acting || (IsTeamGame() && seat == DealerExtensions::Opposite(acting));
    const auto needed = [own](Player bidder) { return own && IsSelfOnlyNil(bidder) ? 0 : TricksNeeded(bidder); };
    return needed(seat) + (IsTeamGame() ? needed(DealerExtensions::Opposite(seat)) : 0);
}

// The tricks that the seat's hand takes whatever the others play: its run of top spades, or the spades it holds beyond
// the longest other hand of them if that is more, and in a side suit its run of top cards for as many rounds as every
// other seat that holds a spade can follow.
int SureTricks(Player seat) {
    const PlayerCards& hand = AIManager::CardsOf(seat);
    int sure = 0;
    for (const Suit suit : kSuits) {
        std::vector<int> ranks = AIManager::TheGame().CardValueOnHand(suit);
        std::ranges::sort(ranks, BehaviorCommon::FromBigToSmallRightRankSort);
        const auto held = [&hand, suit](int rank) {
            return std::ranges::count(hand.Held(suit), rank, &ICard::GetRealRank) > 0;
        };
        int run = static_cast<int>(std::ranges::find_if_not(ranks, held) - ranks.begin());
        if (suit == Suit::SPADES) {
            int longest = 0;
            for (const Player other : kPlayers) {
                if (other != seat) longest = std::max(longest, AIManager::CardsOf(other).GetTotalNums(suit));
            }
            run = std::max(run, hand.GetTotalNums(suit) - longest);
        } else {
            for (const Player other : kPlayers) {
                const PlayerCards& cards = AIManager::CardsOf(other);
                if (other != seat && cards.GetTotalNums(Suit::SPADES) > 0)
                    run = std::min(run, cards.GetTotalNums(suit));
            }
        }
        sure += run;
    }
    return sure;
}

// The sides a bid check can look at; `TrickBiggest` is the side of the seat that is winning the trick.
enum class Side { SelfTeam, EnemyTeam, TrickBiggest, Up, Down, Partner };
constexpr std::string_view kSides[]{"SelfTeam", "EnemyTeam", "TrickBiggest", "Up", "Down", "Partner"};

// Holds for the side, or for any enemy side with `EnemyTeam`.
template <class Test>
bool HoldsForSide(Side side, Player acting, Test test) {
    switch (side) {
        case Side::SelfTeam: return test(acting);
        case Side::EnemyTeam: return std::ranges::any_of(Enemies(acting), test);
        case Side::TrickBiggest:
            return AIManager::TheGame().TrickBiggestCard() != nullptr &&
                   test(AIManager::TheGame().TrickBiggestPlayer());
        case Side::Up: return test(DealerExtensions::OtherPlayer(acting, OtherPlayerType::Up));
        case Side::Down: return test(DealerExtensions::OtherPlayer(acting, OtherPlayerType::Down));
        case Side::Partner: return test(DealerExtensions::OtherPlayer(acting, OtherPlayerType::Partner));
    }
    return true;
}

// A side is short of its bid and can still make it, giving away at most `spare` of the tricks left: then a few tricks
// lost set it. A side that can no longer make its bid is not counted, since more tricks against it are only bags.
class CheckBidSpare : public BaseCheck {
    void Load(TaskParameters& p) override {
        p.ReadEnum("type", side_, kSides);
        p.Read("spare", spare_);
    }
    bool Holds() override {
        const int left = TricksLeft();
        return HoldsForSide(side_, Acting(), [&](Player seat) {
            const int needs = SideNeeds(Acting(), seat);
            return needs > 0 && needs <= left && left - needs <= spare_;
        });
    }

    Side side_ = Side::EnemyTeam;
    int spare_ = kTricksPerRound;
};
REGISTER_TASK(CheckBidSpare);

// A side is short of its bid, and the sure tricks in its hands do not bring the bid home: a trick it loses now may
// set it. The trick on the table is not counted as its own.
class CheckSureShort : public BaseCheck {
    void Load(TaskParameters& p) override { p.ReadEnum("type", side_, kSides); }
    bool Holds() override {
        return HoldsForSide(side_, Acting(), [&](Player seat) {
            const int needs = SideNeeds(Acting(), seat);
            const int sure = SureTricks(seat) + (IsTeamGame() ? SureTricks(DealerExtensions::Opposite(seat)) : 0);
            return needs > 0 && sure < needs;
        });
    }

    Side side_ = Side::EnemyTeam;
};
REGISTER_TASK(CheckSureShort);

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
