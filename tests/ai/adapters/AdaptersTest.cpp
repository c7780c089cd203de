/*
 * Checks that the adapters turn the game's state into what the rule library reads: cards, trick
 * and known voids from the table, bags from the last round and the current one.
 */
#include "ai/adapters/GameInfo.h"
#include "ai/adapters/ScoreInfo.h"
#include "core/rules/GameConst.h"
#include "core/scoring/RoundInfoList.h"
#include "support/BareTable.h"

namespace {

using namespace spades;
using rule_ai::Player;
using rule_ai::Suit;
using AdaptersTest = test::BareTable;

TEST_F(AdaptersTest, TheTableIsShownInTheLibrarysTerms) {
    const GameInfo info;
    Hold(0, "s3 s14");
    Hold(1, "s10 d2");
    Lay(2, "c9 c14");
    // The game marks a void with false, the library with true, so the flag comes out inverted
    // below.
    GameConst::Get().playerCardStateList[1][SuitValue(CardSuit::Club)] = false;

    // The spades of both hands are pooled, highest first, with the ace written as 1.
    EXPECT_EQ(info.CardValueOnHand(Suit::SPADES), (std::vector{1, 10, 3}));
    EXPECT_EQ(GameInfo::GetICardListArray()[Player::Opponent1].back()->ToString(), "DIAMONDS__2");
    EXPECT_EQ(info.TrickBeginner(), Player::Opponent2);
    EXPECT_EQ(info.TrickBeginSuit(), Suit::CLUBS);
    EXPECT_EQ(info.TrickBiggestPlayer(), Player::Opponent3);
    EXPECT_EQ(info.TrickCards()[Player::Opponent3]->ToString(), "CLUBS__1");
    EXPECT_TRUE(info.PlayerNoneSuit()[Player::Opponent1][Suit::CLUBS]);
    EXPECT_FALSE(info.PlayerNoneSuit()[Player::Opponent1][Suit::DIAMONDS]);

    Game().cardsInDropPool.clear();
    EXPECT_FALSE(info.TrickBiggestCard());
    EXPECT_EQ(info.TrickBiggestPlayer(), Player::Player);
    EXPECT_FALSE(info.TrickCards()[Player::Opponent3]);
}

TEST_F(AdaptersTest, BagsAreTheCarriedDigitAndThisRoundsOvertricks) {
    Seat(0).bidNumber = 4;
    Seat(0).getCardTrick = 6;
    Seat(2).bidNumber = 1;

    BeginGame(GameMode::Solo);
    PointRoundInfo& last = RoundInfoList::GetInstance().SeachRoundInfos.emplace_back();
    last.before[0].bags = 8;
    last.sides[0].bags = 3;
    // The 8 and 3 bags make 11, of which the digit 1 is carried; six tricks on a bid of four add
    // 2.
    EXPECT_EQ(ScoreInfo().TotalBags(Player::Player), 3);
    EXPECT_EQ(ScoreInfo().TotalBags(Player::Opponent2), 0);

    BeginGame(GameMode::Part);
    // Partners count together: 6 tricks against bids of 4 and 1 leave one bag, with nothing
    // carried.
    EXPECT_EQ(ScoreInfo().TotalBags(Player::Opponent2), 1);
}

}  // namespace
