#include <map>

#include "core/flow/GameFSM.h"
#include "core/rules/GameConstThisGame.h"
#include "core/scoring/FinishGameManger.h"
#include "core/scoring/RoundInfoList.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"
#include "progression/profile/PlayerAchievement.h"
#include "progression/profile/PlayerRank.h"
#include "progression/profile/RankManager.h"
#include "support/TableTest.h"

namespace spades {
namespace {

constexpr const char* kAllSpades = "s2 s3 s4 s5 s6 s7 s8 s9 s10 s11 s12 s13 s14";

class RoundEndTest : public test::TableTest {
protected:
    // Plays a round by pointer, and then gives the seats the bids and tricks that the test is about. The change comes
    // while the last trick is still on the table, so `lastWinner`, who holds every spade, gets one trick more.
    void PlayRoundAs(const SeatResults& results, int lastWinner = kUserSeat, bool blind = false) {
        std::array<std::string_view, kSeatCount> hands{};
        hands[lastWinner] = kAllSpades;
        RigHands(hands);
        blind ? BidBlindNil() : Bid(1);
        PlayTurns(kTricksPerRound);
        for (int seat = 0; seat < kSeatCount; ++seat) {
            Seat(seat).bidNumber = results[seat].bid;
            Seat(seat).getCardTrick = results[seat].tricks - (seat == lastWinner ? 1 : 0);
        }
        PlayOutRound();
    }

    void AwaitBoardAtRest() {
        AwaitScoreBoard();
        StepSeconds(6);
        EXPECT_EQ(OverflowingTexts(), std::vector<std::string>{});
    }

    void StoreRank(int rank, int stars) const {
        EditPrefs([=] { PlayerRank::SetStanding({rank, stars}); });
    }

    static ModeStatistics& Statistics() { return PlayerAchievement::GetInstance().Current(); }
    static SideTotals Totals(int ours, int theirs) { return {{{.points = ours}, {.points = theirs}}}; }

    // Where everything on the board and in the table's score panels is, and how it looks.
    static std::map<std::string, std::string> Appearance() {
        std::map<std::string, std::string> all;
        for (const char* root : {"MultiPanel#", "SoloPanel#", "GamePointPanelRoot#"}) {
            if (!IsShown(root)) continue;
            Find(root)->Visit([&](Node& node) {
                if (!node.IsActiveInScene() || node.Name().ends_with("Light#") || node.Name().starts_with("SoloLight"))
                    return;
                const Rect rect = node.WorldRect();
                std::string& look = all[node.Path()];
                for (const float v : {rect.x, rect.y, rect.width, rect.height})
                    look += Format("{0} ", std::lround(v + 0.01f));
                if (const auto text = node.Get<Text>())
                    look += Format("{0} {1} {2:.2f}", text->Get(), text->FontSize(), text->Alpha());
                if (const auto image = node.Get<Image>()) look += Format("{0:.3f}", image->Fill());
                if (const auto group = node.Get<CanvasGroup>()) look += Format(" {0:.2f}", group->Alpha());
            });
        }
        return all;
    }
};

class EachModeTest : public RoundEndTest, public testing::WithParamInterface<GameMode> {};
INSTANTIATE_TEST_SUITE_P(RoundEnd, EachModeTest, testing::ValuesIn(kGameModes));

TEST_P(EachModeTest, AWholeGameEndsAndTheNextBegins) {
    StartGame({.mode = GetParam()});
    const int rounds = PlayGame();
    const bool won = Rules().playerWin;
    CloseScoreBoard();
    AwaitBidBoard();
    EXPECT_EQ(Rules().totals, SideTotals{});

    Restart();
    EXPECT_EQ(Statistics().totalRoundsCounts, 4 + rounds);
    EXPECT_EQ(Statistics().mostRounds, rounds);
    EXPECT_EQ(Statistics().lastFiveGames, won ? "W" : "L");
    EXPECT_GE(PlayerRank::Get().nowExp, 15 * (rounds - 1) + (won ? 100 : 60));
    EXPECT_EQ(PlayerRank::Get().rank, GetParam() == GameMode::Comp && won ? 1 : 0);
}

TEST_P(EachModeTest, ASkipLandsEverythingWhereTheAnimationDoes) {
    Preset({.mode = GetParam(), .totals = SideTotals{{{8, 20}, {0, -30}}}});
    Start();
    AwaitDeal();
    PlayRoundAs({{{3, 6}, {4, 5}, {0, 1}, {2, 1}}});
    AwaitBoardAtRest();
    Shot(Format("board{0}", static_cast<int>(GetParam())));
    const auto animated = Appearance();
    Kill();

    for (const auto& file : std::filesystem::directory_iterator(data.Path())) std::filesystem::remove_all(file);
    StartGame({.mode = GetParam(), .totals = SideTotals{{{8, 20}, {0, -30}}}});
    PlayRoundAs({{{3, 6}, {4, 5}, {0, 1}, {2, 1}}});
    AwaitScoreBoard();
    TakeNames("sound");
    Tap("EmptyBtn#");
    StepSeconds(0.5f);
    EXPECT_EQ(Appearance(), animated);
    StepSeconds(3);
    for (const std::string& sound : TakeNames("sound")) EXPECT_FALSE(sound.starts_with("AddPoint")) << sound;
}

TEST_F(RoundEndTest, TheOverlayGradesTheRoundAndTheBoardCountsIt) {
    StartGame({.rules = {{kBagPenalty}}, .quickGame = false, .totals = SideTotals{{{8, 120}, {0, 40}}}});
    PlayRoundAs({{{3, 5}, {0, 1}, {2, 3}, {3, 4}}});
    AwaitShown("RoundCompleteModule");
    EXPECT_EQ(TextOf("ExpPercent#"), "0/10");
    StepSeconds(1.9f);
    Shot("overlay");
    Back();
    StepSeconds(1.7f);
    EXPECT_EQ(TextOf("LevelText#") + " " + TextOf("ExpPercent#"), "2 10/22");

    AwaitGone("RoundCompleteModule", 1.5f);
    AwaitScoreBoard();
    StepSeconds(1.3f);
    Shot("borrowing");
    StepSeconds(0.9f);
    EXPECT_EQ(TextOf("TotalPoint0#"), "20");
    AwaitBoardAtRest();
    EXPECT_EQ(TextOf("RoundPoint0#"), "+53");
    EXPECT_EQ(TextOf("TotalPoint0#"), "73");
    EXPECT_EQ(TextOf("NilText1#"), "-50");
    EXPECT_EQ(TextOf("OurCurScore#"), "73");
    EXPECT_EQ(BackStack(), std::vector<std::string>{"PointModule"});

    Back();
    AwaitDeal();
    AwaitBidBoard();
    Restart();
    EXPECT_EQ(Rules().totals[0], (SideTotal{11, 73}));
    EXPECT_EQ(Statistics().highScore, -47);
}

TEST_F(RoundEndTest, TwoMadeNilsShowTwoBadgesAndOneOverlay) {
    StartGame({.rules = {{kBlindNil}}, .quickGame = false});
    PlayRoundAs({{{0, 0}, {5, 7}, {0, 0}, {5, 6}}}, 1, true);
    StepSeconds(1.4f);
    Shot("nils");
    const auto badges = drive::FindNodes("NilSucceedObj");
    ASSERT_EQ(badges.size(), 2u);
    EXPECT_EQ(badges[0]->AnchoredPosition(), Vec2(-220, 180));
    EXPECT_EQ(badges[1]->AnchoredPosition(), Vec2(220, 180));
    EXPECT_EQ(TextOf("NilSucceedObj/Bonus"), "+100");

    AwaitShown("RoundCompleteModule");
    Step();
    EXPECT_EQ(BackStack().size(), 1u);
    EXPECT_EQ(PlayerRank::Get().nowExp, 30);
    AwaitBoardAtRest();
    Shot("nil-board");
    EXPECT_EQ(TextOf("NilText0#") + TextOf("NilText2#"), "+100+50");
    EXPECT_EQ(TextOf("TotalPoint0#"), "150");
    EXPECT_EQ(Statistics().nilAchieveCounts, 1);
}

TEST_F(RoundEndTest, ATieAtTheGoalGoesOnAndEndsALosingStreak) {
    EditPrefs([] { Prefs::SetInt("LosingStreakCount_Key", 3); });
    StartGame({.mode = GameMode::Comp, .totals = Totals(490, 480)});
    PlayRoundAs({{{3, 3}, {4, 4}, {3, 3}, {3, 3}}});
    CloseScoreBoard();
    EXPECT_EQ(Rules().totals, Totals(550, 550));
    EXPECT_EQ(Prefs::GetInt("LosingStreakCount_Key"), 0);

    PlayRoundAs({{{4, 3}, {4, 4}, {3, 3}, {3, 3}}});
    AwaitScoreBoard();
    EXPECT_TRUE(Rules().RoundEnd());
    EXPECT_EQ(Prefs::GetInt("LosingStreakCount_Key"), 1);
}

TEST_F(RoundEndTest, TheBackKeyWaitsForTheRankUpdate) {
    StoreRank(12, 2);
    StartGame({.mode = GameMode::Comp, .quickGame = false, .totals = Totals(490, 100)});
    PlayRoundAs({{{3, 3}, {4, 4}, {3, 3}, {3, 3}}});
    AwaitScoreBoard();
    Back();
    StepSeconds(1);
    Shot("won");
    Back();
    AwaitShown("Gold");
    StepSeconds(1);
    EXPECT_EQ(TextOf("Gold/RankName"), "Gold VI");
    AwaitShown("Platinum");
    StepSeconds(1);
    Shot("rank-up");
    EXPECT_FALSE(IsTappable("NextRound#"));

    CloseScoreBoard();
    EXPECT_EQ(PlayerRank::Standing(), (RankStanding{13, 0}));
    EXPECT_TRUE(PlayerRank::Get().rankObjList.empty());
}

TEST_F(RoundEndTest, ClosingTheProgramOnTheBoardDoesNotDodgeALostStar) {
    StoreRank(8, 0);
    StartGame({.mode = GameMode::Comp, .totals = Totals(-190, 100)});
    PlayRoundAs({{{4, 3}, {4, 4}, {3, 3}, {3, 3}}});
    AwaitScoreBoard();
    Tap("EmptyBtn#");
    AwaitShown("LosePos#");
    Step(20);
    Shot("lost");
    RestartAfterKill();
    EXPECT_EQ(PlayerRank::Standing(), (RankStanding{7, 2}));
    EXPECT_EQ(Statistics().lastFiveGames, "L");
}

TEST_F(RoundEndTest, ARoundCountsOnceWhereverTheProgramIsClosed) {
    StartGame();
    PlayRound();
    AwaitShown("RoundCompleteModule");
    const int exp = ExpOf(RankManager::GetInstance().roundEndType);
    Restart();

    AwaitDeal();
    PlayOutRound();
    AwaitShown("RoundCompleteModule");
    EXPECT_EQ(PlayerRank::Get().nowExp, exp);
    AwaitScoreBoard();
    const SideTotals totals = Rules().totals;
    const int expWithGoals = PlayerRank::Get().nowExp;
    RestartAfterKill();

    AwaitBidBoard();
    EXPECT_EQ(Rules().totals, totals);
    EXPECT_EQ(FinishGameManger::Get().roundId, 1);
    EXPECT_EQ(PlayerRank::Get().nowExp, expWithGoals);
    EXPECT_EQ(Statistics().totalRoundsCounts, 5);
    EXPECT_EQ(Statistics().averageScore, totals[0].points);
}

TEST_F(RoundEndTest, TheBannersOnTheTableFollowEachOtherAndEndTheRound) {
    StartGame({.quickGame = false});
    AwaitBidBoard();
    RankManager::GetInstance().AddExp(20);
    Instantiate("Prefabs/Effects/RoundCompleteAnim", Find("GameCanvas"));
    AwaitShown("ExpLight10");
    AwaitShown("LVLup");
    EXPECT_EQ(TextOf("LVLup/Levels"), "lV1 → lV2");
    EXPECT_EQ(TextOf("Percent#"), "10/22");
    AwaitGone("LVLup");
    EXPECT_TRUE(GameFSM::Instance()->endTurn);
}

TEST_F(RoundEndTest, TheSplashHandsOverToTheScoreBoard) {
    StartGame({.quickGame = false, .totals = Totals(0, 900)});
    AwaitBidBoard();
    UIManager::GetInstance().LoadModule("EndGameModule", CanvasType::UICanvas);
    StepSeconds(1.4f);
    Shot("splash");
    EXPECT_TRUE(IsShown("OneMore#"));
    AwaitShown("PointModule");
    EXPECT_TRUE(Rules().RoundEnd());
    EXPECT_EQ(BackStack(), std::vector<std::string>{"PointModule"});
}

}  // namespace
}  // namespace spades
