// Conditions on the trick in progress.

#include <algorithm>

#include "ai/library/BehaviorCommon.h"
#include "ai/library/SpadeGame.h"
#include "ai/library/nodes/BaseAction.h"

namespace Vantrel::Exp::AI {

namespace {

// Holds when the acting seat's position in the trick equals the wanted one, which is 1 unless Load
// changes it.
class CheckPosition : public BaseCheck {
    void Load(TaskParameters& p) override { p.Read("position", position_); }
    bool Holds() override { return SpadeGame::GetSelfPosition(Acting()) == position_; }

    int position_ = 1;
};
REGISTER_TASK(CheckPosition);

// Both parts must hold: the game is in its first round and the acting seat is the one that began
// the trick. A seat that follows in the first round fails.
class FirstTurnFirstPlay : public BaseCheck {
    bool Holds() override { return Game().IsFirstRound() && Acting() == Game().TrickBeginner(); }
};
REGISTER_TASK(FirstTurnFirstPlay);

class CheckSpadeTrick : public BaseCheck {
    void Load(TaskParameters& p) override { p.Read("needSpade", needSpade_); }
    // Comparing the two booleans lets one setting test both ways: with needSpade_ false it holds
    // for a trick begun in any suit but spades.
    bool Holds() override { return (Game().TrickBeginSuit() == Suit::SPADES) == needSpade_; }

    bool needSpade_ = false;
};
REGISTER_TASK(CheckSpadeTrick);

// A condition on the card that is winning the trick. It fails while there is none.
class WinnerCheck : public BaseCheck {
    virtual bool HoldsFor(const ICard& winning) = 0;

    // The null test comes before the dereference, so HoldsFor is only reached with a real card.
    // Negated settings, such as needNil_ or checkEnemy_ set to false, therefore also fail while
    // nothing is winning.
    bool Holds() final {
        const CardPtr winning = Game().TrickBiggestCard();
        return winning && HoldsFor(*winning);
    }
};

class CheckTrickBiggestSuit : public WinnerCheck {
    void Load(TaskParameters& p) override { Read(p, "suit", suit_); }
    bool HoldsFor(const ICard& winning) override { return winning.GetRealCardSuit() == suit_; }

    Suit suit_ = Suit::SPADES;
};
REGISTER_TASK(CheckTrickBiggestSuit);

class CurMaxNilMatch : public WinnerCheck {
    void Load(TaskParameters& p) override { p.Read("NeedNil", needNil_); }
    // The card itself is not used; the base class has made sure that one is winning before its
    // player is asked for.
    bool HoldsFor(const ICard&) override { return SpadeGame::IsSelfNil(Game().TrickBiggestPlayer()) == needNil_; }

    bool needNil_ = false;
};
REGISTER_TASK(CurMaxNilMatch);

class IsTrickBiggestEnemy : public WinnerCheck {
    void Load(TaskParameters& p) override { p.Read("checkEnemy", checkEnemy_); }
    bool HoldsFor(const ICard&) override {
        // Outside team games every winner counts as an enemy and IsEnemy is not asked, so
        // checkEnemy_ set to false cannot hold there.
        const bool enemy = !SpadeGame::IsTeamGame() || DealerExtensions::IsEnemy(Acting(), Game().TrickBiggestPlayer());
        return enemy == checkEnemy_;
    }

    bool checkEnemy_ = true;
};
REGISTER_TASK(IsTrickBiggestEnemy);

class IsTrickBiggestFirstClass : public WinnerCheck {
    bool HoldsFor(const ICard& winning) override {
        return winning.GetRealRank() == BehaviorCommon::FirstClassRank(winning.GetRealCardSuit(), true);
    }
};
REGISTER_TASK(IsTrickBiggestFirstClass);

// Here the ace counts as 1.
class TrickBiggestRankCompare : public WinnerCheck {
    enum class RankCompare { BT, LT, BE, LE, EQ };
    static constexpr std::string_view kCompares[]{"BT", "LT", "BE", "LE", "EQ"};

    void Load(TaskParameters& p) override {
        p.ReadEnum("compare", compare_, kCompares);
        p.Read("value", value_);
    }
    bool HoldsFor(const ICard& winning) override {
        using enum RankCompare;
        // With value_ 10, a queen (12) passes BT and BE, a 9 passes LT and LE, and a 10 passes BE,
        // LE and EQ. An ace is 1 here and so passes LT and LE.
        if (winning.GetRealRank() > value_) return compare_ == BT || compare_ == BE;
        if (winning.GetRealRank() < value_) return compare_ == LT || compare_ == LE;
        return compare_ != BT && compare_ != LT;
    }

    RankCompare compare_ = RankCompare::BT;
    int value_ = 0;
};
REGISTER_TASK(TrickBiggestRankCompare);

// A side card is winning, and every spade of its rank or higher that is still in a hand is one of the team's top
// spades.
class IsTrickBiggestTeamKingClass : public WinnerCheck {
    bool HoldsFor(const ICard& winning) override {
        if (winning.GetRealCardSuit() == Suit::SPADES) return false;
        const std::vector<int> spades = Game().CardValueOnHand(Suit::SPADES);
        const std::size_t run = BehaviorCommon::GetTeamKingClass(Cards(), PartnerCards()).size();
        // The index relies on the spades being listed from the highest down, with the team's run
        // at the front, so spades[run] is the best spade outside it. With K, Q, 9, 4 in the hands
        // and a run of K, Q, that is the 9: a winning heart 10 passes, a heart 9 does not. The
        // size test comes first, since a run of all the spades, or no spades at all, leaves
        // nothing to index.
        return run == spades.size() || AceHigh(spades[run]) < AceHigh(winning.GetRealRank());
    }
};
REGISTER_TASK(IsTrickBiggestTeamKingClass);

}  // namespace

}  // namespace Vantrel::Exp::AI
