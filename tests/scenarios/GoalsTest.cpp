/*
 * Drives the goals dialog through the running game and checks that rewards are paid exactly once
 * and outlast a kill. Helpers write experience, achievements or daily tasks into storage before
 * the game starts, so that claims are due or within reach; the tests then tap, wait for a state,
 * and compare experience, texts and analytics reports. The achievement and countdown tests open
 * the dialog by its button, while the daily claim tests reach it by finishing a round. The
 * expected numbers follow from the stored experience, so changing that shifts the later checks.
 */
#include <gmock/gmock.h>

#include "engine/storage/JsonRecord.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"
#include "progression/cosmetics/CollectCardFaceManager.h"
#include "progression/goals/AchievementManager.h"
#include "progression/goals/DailyTaskManager.h"
#include "progression/profile/PlayerAchievement.h"
#include "progression/profile/PlayerRank.h"
#include "support/TableTest.h"

namespace spades {
namespace {

using testing::ElementsAre;

class GoalsTest : public test::TableTest {
protected:
    // The live list, not a copy: a test may set progress through it, but has to copy it to compare
    // with a later state.
    static std::vector<DailyTaskBean>& Tasks() { return DailyTaskManager::Instance()->curTaskInfo.dailyBeanList; }

    void StoreExp(int exp) const {
        EditPrefs([&] {
            PlayerRank::Get().nowExp = exp;
            // The level is stored beside the experience, so it is derived from the same number to
            // keep the two in agreement.
            PlayerRank::Get().lelvel = LevelOf(exp);
            PlayerRank::RankSave();
        });
    }

    void StoreCompleteAchievements(std::initializer_list<int> ids) const {
        AchievementInfo info;
        info.InitAllAchievementItem();
        // Ids count from 1 and the list from 0, so id 2 fills entry 1.
        for (const int id : ids) info.achievementList[id - 1].curProgress = info.achievementList[id - 1].GetTarget();
        // The maximum keeps the fourth entry's progress where it is already above 6.
        info.achievementList[3].curProgress = std::max(info.achievementList[3].curProgress, 6);
        data.Write("AchievementInfo.json", WriteJson(info));
    }

    void OpenGoals() {
        AwaitBidBoard();
        Tap("GoalBtn#");
        AwaitTappable("GoalDialog/CloseBtn#");
    }

    // "Daily_Task_End[4,1,0]", of the reports so far whose name begins so.
    std::vector<std::string> TakeReports(std::string_view prefix) {
        std::vector<std::string> reports;
        for (const drive::GameEvent& event : TakeEvents("analytics")) {
            // The prefix is tested first, so only matching events need to have a Para_1.
            if (event.name.starts_with(prefix)) reports.push_back(event.name + event.details.at("Para_1"));
        }
        return reports;
    }

    // Rows are found by place and then used by name as a path, so call this again after a claim to
    // get the row that stands there now.
    static std::string Row(int index) { return Find("AchievementContent#")->Child(index)->Name(); }
};

TEST_F(GoalsTest, AchievementsAreClaimedOneAndAllWithLevelUpsThatLast) {
    StoreExp(117);
    StoreCompleteAchievements({2, 5, 6, 7, 8, 9, 10, 14, 18});
    StartGame();
    OpenGoals();
    EXPECT_EQ(TextOf("GoalBtn#/CompleteCount#"), "9");
    EXPECT_EQ(TextOf("RewardText#"), "265");
    EXPECT_THAT(Row(0), testing::StartsWith("Play10Diamonds"));
    EXPECT_THAT(Row(9), testing::StartsWith("Play10Spades"));
    EXPECT_THAT(OverflowingTexts(), ElementsAre());
    StepSeconds(0.5f);
    Shot("goals-achievements");

    // Neither the back key nor a second tap gets through while a claim runs.
    const Vec2 claim = AwaitTappable(Row(0) + "/Claim");
    Game().Tap(claim);
    Game().Tap(claim);
    Back();
    // 117 + 15: the second tap paid nothing more.
    EXPECT_EQ(PlayerRank::Get().nowExp, 132);
    AwaitTappable("GoalDialog/CloseBtn#");
    EXPECT_THAT(BackStack(), ElementsAre("GoalDialog"));
    // Level 5 begins at 117, so 132 shows as 15 gained.
    EXPECT_EQ(TextOf("ExpText#"), "15/65");
    EXPECT_EQ(TextOf(Row(0) + "/Progress"), "10 / 30");
    EXPECT_FALSE(IsTappable(Row(0) + "/Claim"));

    EXPECT_THAT(TakeReports("Lifetime"), ElementsAre("Lifetime_Task_Start[2,2]"));

    Tap("ClaimAllBtn#");
    std::vector<std::string> levels;
    RunUntil([&] {
        // Only a changed text is added, so the list holds the levels in the order shown, however
        // many polls each one lasts.
        if (levels.empty() || levels.back() != TextOf("GoalDialog/LevelText#"))
            levels.push_back(TextOf("GoalDialog/LevelText#"));
        return IsTappable("GoalDialog/CloseBtn#");
    });
    EXPECT_THAT(levels, ElementsAre("LV. 5", "LV. 6", "LV. 7", "LV. 8"));
    // Level 7 unlocks number 11, and 14 is still locked.
    const std::vector<std::string> reports = TakeReports("Lifetime");
    EXPECT_THAT(reports, testing::IsSupersetOf({"Lifetime_Task_Start[5,2]", "Lifetime_Task_Start[11,1]"}));
    // Number 14 was stored as complete, yet must not be reported as started while its level is not
    // reached; the bracket and comma keep other numbers from matching.
    EXPECT_THAT(reports, testing::Each(testing::Not(testing::HasSubstr("[14,"))));
    // The remaining 265 - 15 = 250 bring 132 to 382, and level 8 begins 15 below that, at 367.
    EXPECT_EQ(TextOf("ExpText#"), "15/125");
    EXPECT_EQ(TextOf("BidNil1Times_1 : 7, 25/Description"), "Bid Nil 3 times");
    EXPECT_FALSE(IsTappable("ClaimAllBtn#"));
    EXPECT_FALSE(IsShown("RedPoint#"));
    Shot("goals-claimed");

    Back();
    AwaitGone("GoalDialog");
    RestartAfterKill();
    EXPECT_EQ(PlayerRank::Get().nowExp, 382);
    EXPECT_EQ(AchievementManager::Instance()->GetCompleteCount(), 0);
}

TEST_F(GoalsTest, TheCountdownStartsAgainAtMidnightAndTheTasksChangeAtTheNextStart) {
    // Half a minute before midnight, so that the 31 seconds below cross into the next day, and
    // here the next month too.
    options.clock = *ParseDate("2027-01-31 23:59:30", "%Y-%m-%d %H:%M:%S");
    StartGame();
    // Progress other than 0 is saved so that the reset at the last start can be told from a list
    // that was merely kept.
    Tasks()[0].curProgress = 1;
    DailyTaskManager::Instance()->SaveDailyTask();
    const std::vector<DailyTaskBean> today = Tasks();
    Restart();
    OpenGoals();
    Tap("DailyTaskBtn#");
    EXPECT_THAT(TextOf("DailyTimeLeftText#"), testing::StartsWith("00:00:"));
    StepSeconds(31);
    EXPECT_THAT(TextOf("DailyTimeLeftText#"), testing::StartsWith("23:59:"));
    EXPECT_EQ(Tasks(), today);
    EXPECT_THAT(OverflowingTexts(), ElementsAre());
    Shot("goals-daily");

    // Carries the time past midnight into the next start, which would otherwise be given the old
    // evening again.
    options.clock = Time::Now();
    Restart();
    EXPECT_EQ(Tasks().at(0).curProgress, 0);
}

// A Nil round that completes two of the day's tasks, worth 30 and 50.
class DailyClaimTest : public GoalsTest {
protected:
    // The day's tasks and the experience must be stored before the start that loads them; the
    // hands are rigged after it, before the round is played.
    void SetUp() override {
        DailyTaskInfo day;
        for (const int id : {4, 11, 14, 16}) {
            day.dailyBeanList.push_back(DailyTaskManager::CreateDailyTaskBean(static_cast<DailyTaskType>(id)));
        }
        data.Write("DailyTaskSaveInfo.json", WriteJson(day));
        StoreExp(kExpBefore);
        StartGame({.mode = GameMode::Solo});
        RigHands({"s14 s13 s12", "s2 h2", "h3", "h4"});
    }

    // Gives the experience that the player has when the claim begins.
    int PlayToTheClaim() {
        PlayRound(0);
        RunUntil([] { return State() == "finishGame"; });
        EXPECT_THAT(BackStack(), ElementsAre("GoalDialog"));
        // Read before the rewards of 30 and 50 arrive, so the tests can expect this value plus 80.
        return PlayerRank::Get().nowExp;
    }

    void ExpectOneScoreBoard() {
        AwaitShown("PointModule");
        AwaitGone("GoalDialog");
        EXPECT_THAT(BackStack(), ElementsAre("PointModule"));
        // One more than the table was set up with: a round finished twice would count as two.
        EXPECT_EQ(PlayerAchievement::GetInstance().GetAllRoundCount(), test::TableSetUp().roundsPlayed + 1);
    }

    // One short of level 5, which unlocks Complete4Rounds.
    static constexpr int kExpBefore = 116;
};

TEST_F(DailyClaimTest, TasksLeadThroughTheirClaimAndTheFaceAwardToTheScoreBoard) {
    CollectCardFaceManager::Instance()->StartCollectCardFace(kHalloweenSet);
    const int exp = PlayToTheClaim();
    RunUntil([] { return Tasks()[0].hasReward; });
    Step(18);
    Shot("goals-daily-claim");
    // Pressed while the claim runs, this must not keep the card face award from opening.
    Back();
    Tap("UnlockCardFaceModule/CollectBtn#");
    EXPECT_EQ(PlayerRank::Get().nowExp, exp + 80);
    ExpectOneScoreBoard();
    EXPECT_EQ(CollectCardFaceManager::Instance()->GetNotCollectCount(kHalloweenSet), 50);
    EXPECT_THAT(TakeReports("Daily_Task_End"), ElementsAre("Daily_Task_End[4,1,0]", "Daily_Task_End[14,1,0]"));
    EXPECT_EQ(Tasks()[2].collectIndex, kHalloweenSet);
    // Entry 8 is number 9, and 1 means that the round was counted once.
    EXPECT_EQ(AchievementManager::Instance()->curAchievementInfo.achievementList[8].curProgress, 1);
}

TEST_F(DailyClaimTest, APressSkipsTheAnimationAndLeavesTheHeaderRight) {
    const int exp = PlayToTheClaim();
    RunUntil([] { return Tasks()[0].hasReward; });
    Game().Tap({540, 960});
    Step(2);
    // Both rewards are in two steps after the press, without waiting for the animation.
    EXPECT_EQ(PlayerRank::Get().nowExp, exp + 80);
    ExpectOneScoreBoard();
    // Leaves time for anything still running to spoil the header, which is read although the
    // dialog has gone from the screen.
    StepSeconds(1);
    const ExpInfo now = PlayerRank::GetExpInfo();
    const Handle<UIModuleBase> dialog = UIManager::GetInstance().FindModule("GoalDialog");
    EXPECT_EQ(dialog->FindWidget("ExpText#")->Text().Get(), Format("{0}/{1}", now.gained, now.size));
}

TEST_F(DailyClaimTest, ClosingTheProgramBetweenTwoClaimsPaysEverythingOnce) {
    const int exp = PlayToTheClaim();
    RunUntil([] { return Tasks()[0].hasReward; });
    // The first task is marked as rewarded and the second is still to come, so a total of 80 shows
    // that neither was lost or paid twice.
    RestartAfterKill();
    AwaitDeal();
    PlayOutRound();
    ExpectOneScoreBoard();
    EXPECT_EQ(PlayerRank::Get().nowExp, exp + 80);
    EXPECT_EQ(AchievementManager::Instance()->curAchievementInfo.achievementList[8].curProgress, 1);
}

}  // namespace
}  // namespace spades
