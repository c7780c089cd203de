/*
 * Plays rounds and whole games to their end in the alternative screens and checks the award, the
 * score board, the details and the star for a won competition game. The first test calls
 * AwardRound directly with a table of results; the others rig hands and starting totals so that
 * the figures on the boards can be worked out beforehand. Several of them quit or kill the program
 * between the last trick and the board, or in mid-round, because a round has to be resumed where
 * it stood and paid once.
 */
#include <gmock/gmock.h>

#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameData.h"
#include "core/scoring/FinishGameManger.h"
#include "engine/ui/CanvasGroup.h"
#include "progression/profile/PlayerRank.h"
#include "screens_alt/roundend/LevelMoudle_NewTheme.h"
#include "support/TableTest.h"

namespace spades {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kAllSpades = "s2 s3 s4 s5 s6 s7 s8 s9 s10 s11 s12 s13 s14";

TEST(RoundAwardTest, PaysEachItemInOrder) {
    using enum AwardItem;
    // The rows fix the prices between them: Complete alone is 10, so ExactBid adds 10 and BigBid
    // 15. A kept bid lengthens the streak by one, a failed one sets it to 0. In the first row the
    // partner's 9 is ignored, as solo has no teams. In the last the team took 7 tricks for a bid
    // of 8, which ends the streak, yet the user's own five still earns BigBid.
    const struct {
        GameMode mode;
        SeatResult user, partner;
        AwardFacts facts;
        std::vector<AwardItem> items;
        int exp, streak;
    } cases[]{
        {GameMode::Solo, {4, 4}, {9, 0}, {}, {Complete, ExactBid}, 20, 1},
        {GameMode::Solo, {4, 6}, {}, {.streak = 1}, {Complete, BidWithBags, Streak}, 20, 2},
        {GameMode::Solo, {5, 5}, {}, {.gameEnd = true}, {Complete, ExactBid, BigBid}, 35, 1},
        {GameMode::Solo, {0, 0, true}, {}, {.streak = 2}, {Complete, Streak, BlindNil}, 25, 3},
        {GameMode::Solo, {0, 1}, {}, {.streak = 2}, {Complete}, 10, 0},
        {GameMode::Part, {0, 0}, {3, 3}, {}, {Complete, ExactBid}, 20, 1},
        {GameMode::Part, {0, 0}, {0, 0}, {}, {Complete, Nil}, 15, 1},
        {GameMode::Comp, {5, 5}, {3, 2}, {.streak = 4, .capturedAce = true}, {Complete, Ace, BigBid}, 30, 0},
    };
    for (const auto& c : cases) {
        // Names a failing row by its index, which works because c is a reference into the array
        // and not a copy.
        SCOPED_TRACE(&c - cases);
        // Results go by seat: the user is 0 and the partner 2, with the opponents left empty.
        const RoundAward award = AwardRound({c.user, {}, c.partner, {}}, c.mode, c.facts);
        EXPECT_EQ(award.items, c.items);
        EXPECT_EQ(award.exp, c.exp);
        EXPECT_EQ(award.streak, c.streak);
    }
}

class AltRoundEndTest : public test::TableTest {
protected:
    AltRoundEndTest() { options.alternativeScreens = true; }

    // The experience screen moves on by itself.
    void AwaitBoardReady() { AwaitTappable("PointModule_NewTheme/NextBtn#"); }
    void Next() { Tap("PointModule_NewTheme/NextBtn#"); }
    void ExpectFits(std::string_view shot) {
        Shot(shot);
        EXPECT_THAT(OverflowingTexts(), IsEmpty()) << shot;
    }
};

class AltWholeGameTest : public AltRoundEndTest, public testing::WithParamInterface<GameMode> {
protected:
    // Three tricks leave ten cards and the undo gives one back, so eleven must be in the hand
    // after the kill, with the same trick count on show.
    void UndoAndResume() {
        PlayTurns(3);
        AwaitTurn();
        Tap(IsShown("Cancel#") ? "Cancel#" : "Cancel_AD#");
        StepSeconds(1);
        AwaitTurn();
        const std::string tricks = TextOf("ShowBid1#");
        RestartAfterKill();
        AwaitDeal();
        AwaitTurn();
        EXPECT_EQ(Seat(0).HeldCards().size(), 11u);
        EXPECT_EQ(TextOf("ShowBid1#"), tricks);
    }
};

TEST_P(AltWholeGameTest, IsPlayedToItsEndAndTheNextBegins) {
    const bool teams = IsTeamMode(GetParam());
    const std::string prefix = teams ? "" : "Solo";
    StartGame({.mode = GetParam()});
    for (int round = 1;; ++round) {
        // The cap turns a game that does not end into a failure in place of an endless loop.
        ASSERT_LT(round, 40);
        Bid();
        if (round == 1) UndoAndResume();
        PlayOutRound();
        AwaitBoardReady();
        EXPECT_EQ(TextOf("TitleText#"), Format("Round {0}", round));
        for (int side = 0; side < SideCount(GetParam()); ++side) {
            EXPECT_EQ(TextOf(Format("{0}TotalPoint{1}#", prefix, side)), std::to_string(Rules().totals[side].points));
        }
        ExpectFits(Format("alt-board{0}", static_cast<int>(GetParam())));
        // Leaves the last round's board open; the Next after the loop leads from there to the
        // board for the whole game.
        if (FinishGameManger::Instance()->CheckGameEnd()) break;
        Next();
        AwaitDeal();
    }

    Next();
    AwaitBoardReady();
    EXPECT_EQ(TextOf("TitleText#"), Rules().playerWin ? "You won!" : "Better luck next time");
    ExpectFits(Format("alt-end{0}", static_cast<int>(GetParam())));
    Next();
    AwaitDeal();
    AwaitBidBoard();
    EXPECT_THAT(BackStack(), IsEmpty());
    // The new game has to start from zero, with its score display fully opaque.
    EXPECT_EQ(TextOf(teams ? "OurCurScore#" : "SoloScoreText0#"), "0");
    EXPECT_EQ(Find(teams ? "GamePointPanelRoot#/OurPointPanel#" : "Player0#")->Get<CanvasGroup>()->Alpha(), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, AltWholeGameTest, testing::Values(GameMode::Part, GameMode::Solo, GameMode::Comp));

TEST_F(AltRoundEndTest, ARoundBegunInOneScreenSetIsFinishedInTheOther) {
    StartGame();
    // The fixture starts in the alternative set, so the first pass goes from there to the plain
    // one and the second goes back.
    for (const bool alternative : {false, true}) {
        SCOPED_TRACE(alternative);
        const int roundsBefore = FinishGameManger::Get().roundId;
        Bid();
        PlayTurns(3);
        AwaitTurn();
        const std::string tricks = TextOf("OurBidText#");
        const int points = Rules().totals[0].points;

        Quit();
        options.alternativeScreens = alternative;
        Start();
        AwaitDeal();
        AwaitTurn();
        EXPECT_EQ(IsShown("GameModule_NewTheme"), alternative);
        EXPECT_EQ(Seat(0).HeldCards().size(), 10u);
        EXPECT_EQ(TextOf("OurBidText#"), tricks);
        EXPECT_EQ(Rules().totals[0].points, points);
        PlayOutRound();
        if (alternative) {
            AwaitBoardReady();
        } else {
            CloseScoreBoard();
        }
        EXPECT_EQ(FinishGameManger::Get().roundId, roundsBefore + 1);
    }
}

TEST_F(AltRoundEndTest, TheBoardHoldsTheBackKeyUntilItHasCountedAndComesBackFromItsDetails) {
    // Thirteen tricks on a bid of 8 give 80 and five bags, so 85. With the five bags already held
    // that makes ten, which costs 100 and empties the count: -15 for the round, and 45 becomes 30.
    StartGame({.mode = GameMode::Solo, .rules = {{kBagPenalty}}, .totals = SideTotals{{{.bags = 5, .points = 45}}}});
    RigHands({kAllSpades});
    PlayRound(8);
    AwaitShown("PointModule_NewTheme");
    // A quick game counts for seven thirds of a second when there is a bag penalty.
    StepSeconds(2.1f);
    Back();
    EXPECT_THAT(BackStack(), ElementsAre("PointModule_NewTheme"));
    // 2.1 seconds fall short of the 2.33 that the counting takes and 2.4 are past it, so Back was
    // tried while the board was busy and the button is tried just after.
    StepSeconds(0.3f);
    EXPECT_TRUE(IsTappable("NextBtn#"));
    EXPECT_TRUE(IsShown("BagImage0#"));
    EXPECT_FALSE(IsShown("BagImage1#"));
    EXPECT_EQ(TextOf("SoloRoundPoint0#"), "-15");
    EXPECT_EQ(TextOf("SoloScoreText0#"), "30");
    ExpectFits("alt-bags");

    Tap("DetailBtn1#");
    AwaitTappable("DetailCloseBtn#");
    const std::pair<const char*, const char*> figures[]{{"Bid", "13/8"},     {"BidScore", "85"}, {"BagPenalty", "-100"},
                                                        {"RoundBag", "5"},   {"TotalBag", "0"},  {"LastScore", "45"},
                                                        {"TotalScore", "30"}};
    for (const auto& [name, figure] : figures) EXPECT_EQ(TextOf(Format("Solo{0}Text0#", name)), figure) << name;
    ExpectFits("alt-detail");
    Tap("DetailCloseBtn#");
    AwaitBoardReady();

    // Closed from its details, the board comes back without them.
    Tap("DetailBtn1#");
    Back();
    Back();
    AwaitDeal();
    EXPECT_FALSE(IsShown("PointModule_NewTheme"));
    // The second one offered to quit.
    EXPECT_THAT(BackStack(), ElementsAre("QuitGameModule_NewTheme"));
    Back();
    PlayRound();
    AwaitBoardReady();
    // The details were open when the last board closed, and must not come up with the next one.
    EXPECT_FALSE(IsShown("DetailPanel#"));
    EXPECT_TRUE(IsShown("DialogPanel#"));
}

TEST_F(AltRoundEndTest, ARestartBeforeTheBoardPaysTheRoundAndItsStreakOnce) {
    // The round, an exact bid, an ace and a big bid.
    constexpr int kEarned = 40;
    StartGame({.mode = GameMode::Solo, .totals = SideTotals{{{.points = -20}}}});
    RigHands({kAllSpades});
    PlayRound(13);
    AwaitShown("TipText#");
    EXPECT_EQ(PlayerRank::Get().nowExp, kEarned);
    EXPECT_EQ(TextOf("ExpPercent#"), "8/35");
    ExpectFits("alt-award");

    // The points were credited as soon as the award appeared. A restart at this moment goes
    // through the end of the same round again, which must not pay a second time.
    Restart();
    AwaitDeal();
    PlayOutRound();
    const Vec2 anywhere = AwaitTappable("LevelModule_NewTheme/EmptyBtn#");
    Game().Tap(anywhere);
    EXPECT_EQ(TextOf("LevelText#"), "Level 3");
    StepSeconds(0.3f);
    ExpectFits("alt-level");
    // Further taps on the same spot must neither skip the board nor open anything on top of it.
    for (int taps = 0; taps < 3; ++taps) Game().Tap(anywhere);
    AwaitBoardReady();
    EXPECT_THAT(BackStack(), ElementsAre("PointModule_NewTheme"));

    RestartAfterKill();
    AwaitDeal();
    EXPECT_EQ(PlayerRank::Get().nowExp, kEarned);
    EXPECT_EQ(LevelMoudle_NewTheme::Streak(), 1);
    // If the captured ace stayed noted, the next round would be paid for it as well.
    EXPECT_FALSE(LevelMoudle_NewTheme::GetTrickContainA());
}

TEST_F(AltRoundEndTest, AWonCompetitionGameGivesOneStarAndClearsItsBadge) {
    StartGame({.mode = GameMode::Comp, .firstSeat = 0, .totals = SideTotals{{{.points = 490}}}});
    RigHands({kAllSpades});
    PlayRound(13);
    // Waits for the badge itself and not for a fixed time. After the details have been opened and
    // closed and the screen tapped on, the list has to be empty again.
    RunUntil([] { return !PlayerRank::Get().rankObjList.empty(); });
    StepSeconds(0.8f);
    Shot("alt-rank");
    Tap("DetailBtn0#");
    AwaitTappable("DetailCloseBtn#");
    ExpectFits("alt-team-detail");
    Tap("DetailCloseBtn#");
    Tap("PointModule_NewTheme/EmptyBtn#");
    AwaitBoardReady();
    EXPECT_TRUE(IsShown("BgLight#"));
    EXPECT_THAT(PlayerRank::Get().rankObjList, IsEmpty());
    ExpectFits("alt-won");
    Next();
    AwaitDeal();
    // This is one win counted from a fresh standing, so a star given twice would show here.
    EXPECT_EQ(PlayerRank::Standing(), AfterWin({}));
    EXPECT_EQ(LevelMoudle_NewTheme::Streak(), 0);
}

}  // namespace
}  // namespace spades
