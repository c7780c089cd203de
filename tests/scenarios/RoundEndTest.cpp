/*
 * Plays rounds to chosen results and checks what follows the last trick: the overlay, the score
 * board, experience, ranks, statistics and reports. PlayRoundAs overwrites the seats' bids and
 * tricks before the last trick is collected, so the scoring works from the test's numbers. Tests
 * of what is stored then restart or kill the program and read the values again. Other tests place
 * a single effect over the table and follow it by itself. In the team modes seats 0 and 2 score
 * together against 1 and 3.
 */
#include <gmock/gmock.h>

#include <map>

#include "core/flow/AnimationManager.h"
#include "core/flow/GameFSM.h"
#include "core/rules/GameConstThisGame.h"
#include "core/scoring/FinishGameManger.h"
#include "core/scoring/RoundInfoList.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/SpriteManger.h"
#include "framework/device/CanvasSize.h"
#include "framework/l10n/LanguageService.h"
#include "framework/l10n/LanguageType.h"
#include "framework/timing/TimerManager.h"
#include "framework/ui/UIManager.h"
#include "progression/profile/PlayerAchievement.h"
#include "progression/profile/PlayerRank.h"
#include "progression/profile/RankManager.h"
#include "screens/roundend/FireworkItem.h"
#include "screens/roundend/MedalItem.h"
#include "screens/roundend/WinAnimation.h"
#include "screens/table/GameModule.h"
#include "services/analytics/LogGameDetail.h"
#include "services/experiments/BannerStrategy.h"
#include "support/TableTest.h"

namespace spades {
namespace {

// All thirteen trumps in one hand win each trick, so the seat that takes the last one is known
// beforehand.
constexpr const char* kAllSpades = "s2 s3 s4 s5 s6 s7 s8 s9 s10 s11 s12 s13 s14";
// The computer players bid nil on it.
constexpr const char* kNilHand = "h2 h3 h4 h5 c2 c3 c4 c5 d2 d3 d4 d5 d6";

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
            // The last trick is still to be collected and adds one for its winner: for 5 tricks
            // the winner is given 4 here. Its result therefore needs at least one trick, and the
            // tricks of all seats should add up to 13.
            Seat(seat).getCardTrick = results[seat].tricks - (seat == lastWinner ? 1 : 0);
        }
        PlayOutRound();
    }

    void AwaitBoardAtRest() {
        AwaitScoreBoard();
        // Six seconds let the counting and gliding run out, so that the texts read afterwards are
        // final.
        StepSeconds(6);
        EXPECT_EQ(OverflowingTexts(), std::vector<std::string>{});
    }

    // Call it before StartGame, so that the game finds the standing when it loads the stored data.
    void StoreRank(int rank, int stars) const {
        EditPrefs([=] { PlayerRank::SetStanding({rank, stars}); });
    }

    // An effect that no screen shows, on the top of the screens.
    template <typename T>
    static Handle<T> Place(std::string_view path) {
        return Instantiate(path, Find("UICanvas"))->template Get<T>();
    }

    static ModeStatistics& Statistics() { return PlayerAchievement::GetInstance().Current(); }
    static SideTotals Totals(int ours, int theirs) { return {{{.points = ours}, {.points = theirs}}}; }

    // Where everything on the board and in the table's score panels is, and how it looks.
    static std::map<std::string, std::string> Appearance() {
        std::map<std::string, std::string> all;
        for (const char* root : {"MultiPanel#", "SoloPanel#", "GamePointPanelRoot#"}) {
            // The modes use different panels, so a root that is not shown is left out instead of
            // failing.
            if (!IsShown(root)) continue;
            Find(root)->Visit([&](Node& node) {
                // Nodes named as lights are kept out of the comparison, along with inactive ones.
                if (!node.IsActiveInScene() || node.Name().ends_with("Light#") || node.Name().starts_with("SoloLight"))
                    return;
                const Rect rect = node.WorldRect();
                // Nodes that share a path append to the same entry, so none of them overwrites
                // another.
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
    // Read while the finished game's board is still up, because closing it begins the next game
    // and clears the totals.
    const bool won = Rules().playerWin;
    CloseScoreBoard();
    AwaitBidBoard();
    EXPECT_EQ(Rules().totals, SideTotals{});

    Restart();
    // The statistics start with 4 rounds on record, so a game of 3 rounds brings them to 7.
    EXPECT_EQ(Statistics().totalRoundsCounts, 4 + rounds);
    EXPECT_EQ(Statistics().mostRounds, rounds);
    EXPECT_EQ(Statistics().lastFiveGames, won ? "W" : "L");
    // A lower bound, as other awards may add to it. Each round before the last gives at least 15
    // and the last at least 100 for a win or 60 for a loss: three rounds and a win make 130 or
    // more.
    EXPECT_GE(PlayerRank::Get().nowExp, 15 * (rounds - 1) + (won ? 100 : 60));
    // Only a won game in the Comp mode lifts the rank from 0 to 1.
    EXPECT_EQ(PlayerRank::Get().rank, GetParam() == GameMode::Comp && won ? 1 : 0);
}

TEST_P(EachModeTest, ASkipLandsEverythingWhereTheAnimationDoes) {
    Preset({.mode = GetParam(), .totals = SideTotals{{{8, 20}, {0, -30}}}});
    Start();
    AwaitDeal();
    PlayRoundAs({{{3, 6}, {4, 5}, {0, 1}, {2, 1}}});
    AwaitBoardAtRest();
    Shot(Format("board{0}", static_cast<int>(GetParam())));
    // The board has run through its whole animation here, and this picture is what the skipped one
    // must match.
    const auto animated = Appearance();
    Kill();

    // Empties the data folder but keeps the folder itself, so the second run starts without the
    // progress of the first and its figures can be equal.
    for (const auto& file : std::filesystem::directory_iterator(data.Path())) std::filesystem::remove_all(file);
    StartGame({.mode = GetParam(), .totals = SideTotals{{{8, 20}, {0, -30}}}});
    PlayRoundAs({{{3, 6}, {4, 5}, {0, 1}, {2, 1}}});
    AwaitScoreBoard();
    // Drops the sounds made up to now, so that the last loop sees just those after the skip.
    TakeNames("sound");
    Tap("EmptyBtn#");
    StepSeconds(0.5f);
    EXPECT_EQ(Appearance(), animated);
    StepSeconds(3);
    // Counting sounds after the tap would mean that the animation still runs behind figures that
    // already look final.
    for (const std::string& sound : TakeNames("sound")) EXPECT_FALSE(sound.starts_with("AddPoint")) << sound;
}

TEST_F(RoundEndTest, TheOverlayGradesTheRoundAndTheBoardCountsIt) {
    StartGame({.rules = {{kBagPenalty}}, .quickGame = false, .totals = SideTotals{{{8, 120}, {0, 40}}}});
    // Our side bids 5 and takes 8, which makes 50 points and 3 bags, so +53. With the 8 bags it
    // had, that is 11, and passing ten costs 100 points.
    PlayRoundAs({{{3, 5}, {0, 1}, {2, 3}, {3, 4}}});
    AwaitShown("RoundCompleteModule");
    EXPECT_EQ(TextOf("ExpPercent#"), "0/10");
    StepSeconds(1.9f);
    Shot("overlay");
    Back();
    StepSeconds(1.7f);
    // The experience has to run on to its end after the back key. The 20 points gained fill level
    // 1 with 10 and leave 10 of 22 in level 2.
    EXPECT_EQ(TextOf("LevelText#") + " " + TextOf("ExpPercent#"), "2 10/22");

    AwaitGone("RoundCompleteModule", 1.5f);
    AwaitScoreBoard();
    StepSeconds(1.3f);
    Shot("borrowing");
    StepSeconds(0.9f);
    // The penalty comes off before the round is added: first 120 - 100 = 20, then 20 + 53 = 73.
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
    // The bags are stored as the full 11, not as the 1 left over after the penalty.
    EXPECT_EQ(Rules().totals[0], (SideTotal{11, 73}));
    // The high score takes the round with its penalty: 53 - 100 = -47.
    EXPECT_EQ(Statistics().highScore, -47);
}

// The grade grows to its largest before it settles; its words must stay on the screen then, in every language.
TEST_F(RoundEndTest, TheGradeWordsFitTheScreenAtTheirLargest) {
    StartGame({.quickGame = false});
    PlayRoundAs({{{3, 5}, {0, 1}, {2, 3}, {3, 4}}});
    AwaitShown("RoundCompleteModule");
    // World positions count from the middle of the screen, so its edges lie at minus and plus half
    // the width.
    const float half = CanvasSize::Width() / 2;
    float largest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        const Rect words = Find("CompleteWords#")->WorldRect();
        EXPECT_GE(words.x, -half) << frame;
        EXPECT_LE(words.x + words.width, half) << frame;
        // The widest frame is kept, since the grade shrinks again before it comes to rest.
        largest = std::max(largest, words.width);
    }
    Shot("grade-largest");
    const float growth = largest / Find("CompleteWords#")->Size().x;
    // Makes sure that the loop caught the grade at its peak. A smaller factor would make the check
    // of the languages below too mild.
    EXPECT_GT(growth, 1.4f);

    for (int language = 0; language < kLanguageCount; ++language) {
        SpriteManger::ReLoadLanguageDic(language);
        LanguageService::Instance().SetCurrentLanguage(language);
        for (const char* grade : {"RoundComplete", "GoodRound", "ExcellentRound", "GameEnd", "GameWon"}) {
            // The other languages are not played. Their sprites are multiplied by the measured
            // growth instead: at 1.5 a sprite 600 wide would need 900.
            EXPECT_LE(SpriteManger::GetLanguageSprite(grade).Size().x * growth, 2 * half) << language << grade;
        }
    }
}

// The table's scores and bids glide into the board past the avatars, and are drawn in front of them.
TEST_F(RoundEndTest, TheGlidingFiguresPassInFrontOfTheAvatars) {
    StartGame({.quickGame = false});
    PlayRound();
    AwaitScoreBoard();
    StepSeconds(1.7f);
    Shot("glide");
    // Nodes are listed in the order they are drawn, so a higher position means further in front.
    const std::vector<drive::NodeInfo> drawn = drive::ListNodes();
    const auto drawnAt = [&](const std::string& name) {
        const auto found = std::ranges::find_if(drawn, [&](const drive::NodeInfo& node) {
            return node.path.find("PointModule/") != std::string::npos && node.path.ends_with("/" + name);
        });
        // A missing name gives the length of the list, which would pass as the frontmost figure,
        // so it has to be reported here.
        EXPECT_NE(found, drawn.end()) << name;
        return found - drawn.begin();
    };
    for (const char* figure : {"OurCurScore#", "TheirCurScore#", "OurBidText#", "TheirBidText#"}) {
        for (int seat = 0; seat < kSeatCount; ++seat) {
            EXPECT_GT(drawnAt(figure), drawnAt(Format("HeadImage{0}#", seat))) << figure << " " << seat;
        }
    }
}

TEST_F(RoundEndTest, TwoMadeNilsShowTwoBadgesAndOneOverlay) {
    StartGame({.rules = {{kBlindNil}}, .quickGame = false});
    // Seat 0 must take no trick, so the spades go to seat 1. Our side gets 100 for the user's
    // blind nil and 50 for the partner's plain one, 150 in all.
    PlayRoundAs({{{0, 0}, {5, 7}, {0, 0}, {5, 6}}}, 1, true);
    StepSeconds(1.4f);
    Shot("nils");
    const auto badges = drive::FindNodes("NilSucceedObj");
    ASSERT_EQ(badges.size(), 2u);
    // The two badges stand side by side at the same height instead of covering each other.
    EXPECT_EQ(badges[0]->AnchoredPosition(), Vec2(-220, 180));
    EXPECT_EQ(badges[1]->AnchoredPosition(), Vec2(220, 180));
    EXPECT_EQ(TextOf("NilSucceedObj/Bonus"), "+100");

    AwaitShown("RoundCompleteModule");
    Step();
    // Both nils belong to one round, so a single overlay may be on the back stack.
    EXPECT_EQ(BackStack().size(), 1u);
    EXPECT_EQ(PlayerRank::Get().nowExp, 30);
    AwaitBoardAtRest();
    Shot("nil-board");
    EXPECT_EQ(TextOf("NilText0#") + TextOf("NilText2#"), "+100+50");
    EXPECT_EQ(TextOf("TotalPoint0#"), "150");
    // Only the user's own nil counts in the statistics, not the partner's.
    EXPECT_EQ(Statistics().nilAchieveCounts, 1);
}

TEST_F(RoundEndTest, ATieAtTheGoalGoesOnAndEndsALosingStreak) {
    EditPrefs([] { Prefs::SetInt("LosingStreakCount_Key", 3); });
    StartGame({.mode = GameMode::Comp, .totals = Totals(490, 480)});
    // Our side makes its 6 for 60 points and the other its 7 for 70, so 490 and 480 both become
    // 550.
    PlayRoundAs({{{3, 3}, {4, 4}, {3, 3}, {3, 3}}});
    CloseScoreBoard();
    EXPECT_EQ(Rules().totals, Totals(550, 550));
    // The tie does not end the game, but the stored streak of 3 is cleared all the same.
    EXPECT_EQ(Prefs::GetInt("LosingStreakCount_Key"), 0);

    // Now our side bids 7 and takes 6, which costs 70 and loses the game.
    PlayRoundAs({{{4, 3}, {4, 4}, {3, 3}, {3, 3}}});
    AwaitScoreBoard();
    EXPECT_TRUE(Rules().RoundEnd());
    // The streak starts over from zero, so this loss makes 1 and not 4.
    EXPECT_EQ(Prefs::GetInt("LosingStreakCount_Key"), 1);
}

TEST_F(RoundEndTest, TheBackKeyWaitsForTheRankUpdate) {
    // One star short of the next rank: the win brings the third star, which turns 12 with 2 stars
    // into 13 with none.
    StoreRank(12, 2);
    StartGame({.mode = GameMode::Comp, .quickGame = false, .totals = Totals(490, 100)});
    PlayRoundAs({{{3, 3}, {4, 4}, {3, 3}, {3, 3}}});
    AwaitScoreBoard();
    Back();
    StepSeconds(1);
    Shot("won");
    // This second Back comes while the rank update is due. It must not close the board before the
    // old and the new rank have both been shown.
    Back();
    AwaitShown("Gold");
    StepSeconds(1);
    EXPECT_EQ(TextOf("Gold/RankName"), "Gold VI");
    AwaitShown("Platinum");
    StepSeconds(1);
    Shot("rank-up");
    // The way to the next round stays locked while the new rank is presented.
    EXPECT_FALSE(IsTappable("NextRound#"));

    CloseScoreBoard();
    EXPECT_EQ(PlayerRank::Standing(), (RankStanding{13, 0}));
    EXPECT_TRUE(PlayerRank::Get().rankObjList.empty());
}

TEST_F(RoundEndTest, ClosingTheProgramOnTheBoardDoesNotDodgeALostStar) {
    // With no star left to lose, the defeat has to drop the rank from 8 to 7, where 2 stars
    // remain.
    StoreRank(8, 0);
    StartGame({.mode = GameMode::Comp, .totals = Totals(-190, 100)});
    PlayRoundAs({{{4, 3}, {4, 4}, {3, 3}, {3, 3}}});
    AwaitScoreBoard();
    Tap("EmptyBtn#");
    AwaitShown("LosePos#");
    Step(20);
    Shot("lost");
    // The program is killed while the loss is still being shown, so the new standing must have
    // been stored before the animation ended.
    RestartAfterKill();
    EXPECT_EQ(PlayerRank::Standing(), (RankStanding{7, 2}));
    EXPECT_EQ(Statistics().lastFiveGames, "L");
}

TEST_F(RoundEndTest, ARoundCountsOnceWhereverTheProgramIsClosed) {
    StartGame();
    PlayRound();
    AwaitShown("RoundCompleteModule");
    // What the grade of this round is worth, kept to compare with the experience after the round
    // has been finished a second time.
    const int exp = ExpOf(RankManager::GetInstance().roundEndType);
    // Closing during the overlay comes before the round is settled: it is taken up again, and its
    // experience must not be added twice.
    Restart();

    AwaitDeal();
    PlayOutRound();
    AwaitShown("RoundCompleteModule");
    EXPECT_EQ(PlayerRank::Get().nowExp, exp);
    AwaitScoreBoard();
    const SideTotals totals = Rules().totals;
    const int expWithGoals = PlayerRank::Get().nowExp;
    // On the board the round is already settled, so the program comes back at the next bid with
    // the totals, experience and statistics unchanged.
    RestartAfterKill();

    AwaitBidBoard();
    EXPECT_EQ(Rules().totals, totals);
    EXPECT_EQ(FinishGameManger::Get().roundId, 1);
    EXPECT_EQ(PlayerRank::Get().nowExp, expWithGoals);
    // Four rounds were on record at the start and this one makes five, although it was played to
    // its end twice.
    EXPECT_EQ(Statistics().totalRoundsCounts, 5);
    EXPECT_EQ(Statistics().averageScore, totals[0].points);
}

TEST_F(RoundEndTest, TheBannersOnTheTableFollowEachOtherAndEndTheRound) {
    StartGame({.quickGame = false});
    AwaitBidBoard();
    // Level 1 takes 10 of the 20 points, so one level is gained and 10 of 22 are left for the
    // next.
    RankManager::GetInstance().AddExp(20);
    Instantiate("Prefabs/Effects/RoundCompleteAnim", Find("GameCanvas"));
    AwaitShown("ExpLight10");
    AwaitShown("LVLup");
    EXPECT_EQ(TextOf("LVLup/Levels"), "lV1 → lV2");
    EXPECT_EQ(TextOf("Percent#"), "10/22");
    AwaitGone("LVLup");
    // The turn may end only after the last banner has gone, since the flow of the table waits for
    // this flag.
    EXPECT_TRUE(GameFSM::Instance()->endTurn);
}

TEST_F(RoundEndTest, TheSplashHandsOverToTheScoreBoard) {
    // At 0 to 900 the game is already decided, so the splash can be loaded without playing a
    // round.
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

TEST_F(RoundEndTest, AFireworkRisesFromBelowTheScreenAndBurstsWhereItAimed) {
    StartGame({.quickGame = false});
    AwaitBidBoard();
    const Handle<FireworkItem> firework = Place<FireworkItem>("Prefabs/RoundEnd/Firework");
    // Reverting leaves the rocket without width, so nothing is drawn until InitItem places it.
    firework->Revert();
    EXPECT_EQ(Seen("Rocket/Head").rect.width, 0);

    firework->InitItem();
    const Vec2 start = CentreOf("Rocket/Head");
    // Screen positions grow downwards from the top, so a start beyond 1920 lies below the bottom
    // edge.
    EXPECT_GT(start.y, 1920 + 100 - 35);
    // The rocket may start up to 200 beyond either side of the 1080 wide screen, while its target
    // keeps 150 away from both.
    EXPECT_THAT(start.x, testing::AllOf(testing::Ge(-200), testing::Le(1280)));
    // The target is read before the launch and kept, to compare with the place where the rocket
    // ends.
    const Vec2 target = CentreOf("Firework/Target");
    EXPECT_THAT(target.x, testing::AllOf(testing::Ge(150), testing::Le(930)));
    EXPECT_THAT(target.y, testing::AllOf(testing::Ge(300), testing::Le(1110)));
    EXPECT_NEAR(Seen("Rocket/Head").alpha, 0.376f, 0.01f);

    firework->ShowFireworkAnime();
    StepSeconds(0.7f);
    Shot("firework");
    const Vec2 rising = CentreOf("Rocket/Head");
    EXPECT_LT(rising.y, start.y - 50);
    EXPECT_GT(Seen("Rocket/Head").rect.width, 0);
    EXPECT_GT(Find("Smoke")->Get<ParticleSystem>()->ParticleCount(), 0);
    // Smoke trails the rising rocket, but the bloom may not begin before the burst.
    EXPECT_EQ(Find("Bloom")->Get<ParticleSystem>()->ParticleCount(), 0);

    StepSeconds(2);
    Shot("firework-burst");
    EXPECT_EQ(Seen("Rocket/Head").rect.width, 0);
    const Vec2 end = CentreOf("Firework/Rocket");
    EXPECT_NEAR(end.x, target.x, 1);
    EXPECT_NEAR(end.y, target.y, 1);
    EXPECT_GT(Find("Bloom")->Get<ParticleSystem>()->ParticleCount(), 20);
}

TEST_F(RoundEndTest, AMedalTurnsGoldOnceTheBidIsMade) {
    StartGame();
    AwaitBidBoard();
    const Handle<MedalItem> medal = Place<MedalItem>("Prefabs/Effects/MedalItem");
    const Handle<MedalItem> other = Place<MedalItem>("Prefabs/Effects/MedalItem");
    // Both copies come with the same name. Renaming one keeps the later lookups of MedalItem on
    // the other.
    other->GetNode().SetName("OtherMedal");
    medal->GetNode().SetAnchoredPosition({-300, -600});
    other->GetNode().SetAnchoredPosition({300, -600});
    struct Case {
        MedalItem::State state;
        std::string text;
        bool gold;
        int panel;
    };
    for (const Case& c : {Case{{.belongTeam = 0, .roundIndex = 1, .getNum = 2, .goalNum = 3}, "2/3", false, 1},
                          Case{{.belongTeam = 1, .roundIndex = 3, .getNum = 3, .goalNum = 3}, "3/3", true, 2},
                          Case{{.belongTeam = 0, .roundIndex = 6, .getNum = 5, .goalNum = 4}, "5/4", true, 0}}) {
        medal->InitMedalState(c.state);
        EXPECT_EQ(TextOf("MedalText"), c.text);
        // The gold sprite has no "metal=" in its name and the other one does, so its absence has
        // to agree with the expected colour.
        EXPECT_EQ(Seen("MedalItem").sprite->find("metal=") == std::string::npos, c.gold) << *Seen("MedalItem").sprite;
        EXPECT_EQ(Find("MedalText")->Get<Text>()->GetColor(),
                  c.gold ? MedalItem::goldTextColor : MedalItem::sliverTextColor);
        EXPECT_EQ(medal->PanelIndex(), c.panel);
    }
    Shot("medal");
    TakeEvents("sound");
    Tap("MedalItem");
    EXPECT_EQ(TakeNames("sound"), std::vector<std::string>{"CommonBtnClick"});

    other->InitMedalState({.getNum = 1, .goalNum = 4});
    // A copy takes over the other medal's numbers, but it cannot be tapped and its text stays
    // invisible until it is reset.
    medal->CopyItem(*other);
    EXPECT_FALSE(IsTappable("MedalItem"));
    for (const drive::NodeInfo& info : drive::ListNodes()) {
        if (info.path.ends_with("MedalText")) EXPECT_EQ(info.alpha, 0);
    }
    medal->ResetItem();
    medal->Revert();
    // The numbers are still those of the copied medal, 1/4, and not the 5/4 set before.
    EXPECT_EQ(TextOf("MedalText"), "1/4");
    EXPECT_EQ(Seen("MedalItem").alpha, 1);
    EXPECT_TRUE(IsTappable("MedalItem"));
}

TEST_F(RoundEndTest, TheWinPictureCheersOrCries) {
    StartGame();
    AwaitBidBoard();
    const Handle<WinAnimation> picture = Place<WinAnimation>("Prefabs/Effects/WinAnimation");
    // The argument is 1 for the lost picture and 0 for the won one; any other tested value, such
    // as 2, throws.
    picture->SetCenterImage(1);
    EXPECT_THAT(*Seen("WinAnimation/CenterImage").sprite, testing::HasSubstr("sad=1"));
    const Rect rect = Seen("WinAnimation/CenterImage").rect;
    EXPECT_EQ(std::pair(rect.width, rect.height), std::pair(420.f, 440.f));
    Shot("win-picture-lost");
    picture->SetCenterImage(0);
    EXPECT_EQ(*Seen("WinAnimation/CenterImage").sprite, "art/roundend/mascot");
    EXPECT_THROW(picture->SetCenterImage(2), std::out_of_range);
}

TEST_F(RoundEndTest, TheOlderBrokenNilShowsItsPriceOverTheFlag) {
    StartGame({.quickGame = false, .firstSeat = 0});
    RigHands({"", kNilHand, "", ""});
    Bid(3);
    // It belongs to the trick that broke the nil.
    PlayTurns(1);
    AwaitTurn();
    // The computer player decides on its bid itself. If it did not choose nil, nothing below would
    // have a meaning, so the test stops here.
    ASSERT_EQ(Seat(1).bidNumber, 0);
    AnimationManager::Instance()->NilFailedAnime_Normal(1);
    EXPECT_EQ(TextOf("CallNilFlag1#/nilFinesText"), "-50");
    EXPECT_EQ(Seen("nilFinesText").alpha, 0);
    // The flag fades out first, then it returns together with the price at about 2.5 seconds, and
    // right after that the price fades alone.
    StepSeconds(1.5f);
    EXPECT_LT(Seen("CallNilFlag1#").alpha, 0.05f);
    StepSeconds(1);
    Shot("nil-fine");
    EXPECT_NEAR(Seen("nilFinesText").alpha, 1, 0.05f);
    EXPECT_NEAR(Seen("CallNilFlag1#").alpha, 1, 0.01f);
    EXPECT_THAT(TextOf("GameTipsRoot"), testing::HasSubstr("50"));
    StepSeconds(0.3f);
    EXPECT_LT(Seen("nilFinesText").alpha, 0.6f);
    AwaitGone("nilFinesText", 1);
}

TEST_F(RoundEndTest, TheConsoleReportsAndTheOlderNilBonusDescribeTheRoundJustScored) {
    StartGame({.quickGame = false});
    // The partner at seat 2 makes the nil, which is the third digit of Nil:0010 and the source of
    // the 50 below.
    PlayRoundAs({{{3, 4}, {4, 6}, {0, 0}, {3, 3}}});
    AwaitScoreBoard();
    LogGameDetail::LogRoundResult();
    LogGameDetail::LogGameResult();
    FinishGameManger::LogRoundEnd(true);
    FinishGameManger::LogRoundEnd(false);
    // Both times are read straight after the reports, so that they match the texts already
    // written.
    const std::string roundTime = TimerManager::Instance()->GetRoundTimeStr();
    const std::string gameTime = TimerManager::Instance()->GetGameTimeStr();
    // Doubled braces stand for literal ones in the format, and the numbered ones take the values.
    EXPECT_EQ(TakeLog(Format("[Flurry] Round-result-partner{{Bid:CC-2211, Nil:0010, Bags-penalize:00, Goal:250, "
                             "Time:{0}, Avatar-used:{1}, User-count:5, }}",
                             roundTime, PlayerController::GetInstance().aiHeadToken[0])),
              1);
    EXPECT_EQ(TakeLog(Format("[Flurry] Game-result-partner{{Result:lose, Time:{0}, Goal:250, User-count:{1}, "
                             "Round-count:1, Bags-penalize:00, }}",
                             gameTime, Statistics().totalGamesCounts)),
              1);
    // Of the two calls to LogRoundEnd only one leaves a report.
    EXPECT_EQ(TakeLog("[Flurry] PartnerBid-result{result: 1}"), 1);
    // The lines counted above have been taken out of the log, so nothing else may have been
    // reported.
    EXPECT_EQ(TakeLog("[Flurry]"), 0);

    FinishGameManger::Instance()->NilSuccessAnime();
    // One made nil gives one text; more would leave the lookups below unclear.
    ASSERT_EQ(drive::FindNodes("NilSuccessText").size(), 1u);
    EXPECT_EQ(TextOf("NilSuccessText"), "50");
    // In the team modes it goes to its side's score.
    EXPECT_EQ(Find("NilSuccessText")->Parent()->Name(),
              BannerStrategy::FindGameModule()->ScoreText(0)->GetNode().Name());
    StepSeconds(1.2f);
    EXPECT_LT(Seen("NilSuccessText").alpha, 0.9f);
    AwaitGone("NilSuccessText", 1);
}

}  // namespace
}  // namespace spades
