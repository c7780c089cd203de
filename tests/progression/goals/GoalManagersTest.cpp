/*
 * Checks the goals from single rules up to the stored lists. The rule tests hand a TaskInfo
 * straight to RuleOf and compare the gains of all achievement or task types at once, so an
 * unexpected gain fails as surely as a lacking one. The manager tests work on the singletons,
 * whose lists and shared round they set directly. There the Init methods load the JSON files of
 * the test's data folder, the update methods apply the round, and a reload shows what was stored.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/storage/JsonRecord.h"
#include "framework/l10n/LanguageService.h"
#include "progression/goals/AchievementManager.h"
#include "progression/goals/DailyTaskManager.h"
#include "progression/goals/TaskInfoManager.h"
#include "progression/profile/PlayerRank.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

using testing::ElementsAre;
using Gains = std::map<int, int>;

class GoalManagersTest : public test::EngineTest {
protected:
    static AchievementManager& Achievements() { return *AchievementManager::Instance(); }
    static DailyTaskManager& Daily() { return *DailyTaskManager::Instance(); }
    static TaskInfo& Round() { return TaskInfoManager::Instance()->taskInfo; }
    // Looks up by place, not by taskType; the two agree only while the list is in type order.
    // After the conversion test has loaded its own file, Bean(1) is simply the first stored
    // record, which has type 5.
    static AchievementBean& Bean(int id) { return Achievements().curAchievementInfo.achievementList.at(id - 1); }
    static std::vector<DailyTaskBean>& Tasks() { return Daily().curTaskInfo.dailyBeanList; }
    static DailyTaskBean Task(int id) { return DailyTaskManager::CreateDailyTaskBean(static_cast<DailyTaskType>(id)); }
};

// A round that earns nothing but Complete4Rounds.
constexpr TaskInfo kDullRound{
    .TrickCount = 1, .BidNum = 2, .TeamBidNum = 2, .RoundCount = 9, .AllBags = 6, .MissBidThisGame = true};

// One change to kDullRound and the gains that it brings. Gains common to the cases are left out of
// the table and filled in by the test that runs it.
struct RuleCase {
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*change)(TaskInfo&);
    // Every goal that advances, by id; no other may.
    Gains achievements;
    Gains tasks;
};

// clang-format off
const std::vector<RuleCase> kRuleCases{
    {[](TaskInfo&) {}, {}, {}},
    {[](TaskInfo& t) { t.PlayClubCount = 1, t.PlayDiamondCount = 2, t.PlayHeartCount = 4, t.PlaySpadesCount = 6; },
     {{1, 1}, {2, 2}, {3, 4}, {4, 6}}, {}},
    {[](TaskInfo& t) { t.GetTrickCountByClub = 1, t.GetTrickCountByDiamond = 2, t.GetTrickCountBySpades = 3; },
     {{5, 3}}, {{2, 1}, {3, 2}, {4, 3}}},
    {[](TaskInfo& t) { t.GetTrickCountByHeart = 1, t.GetTrickCountByRank6 = 2, t.GetTrickCountByRank10 = 3; },
     {}, {{5, 1}, {6, 2}, {7, 3}}},
    {[](TaskInfo& t) { t.Has1SpadesTrick = 1, t.Has2SpadesTrick = 2, t.Has3SpadesTrick = 3, t.Has4SpadesTrick = 4; },
     {}, {{8, 1}, {9, 2}, {10, 3}, {11, 4}}},
    {[](TaskInfo& t) { t.TrumpHeartCount = 1, t.TrumpSpadesCount = 2, t.TrumpDiamondCount = 3, t.TrumpClubCount = 4; },
     {{14, 1}, {15, 2}, {16, 3}, {17, 4}}, {}},
    {[](TaskInfo& t) { t.RoundPoint = -40; }, {}, {}},
    {[](TaskInfo& t) { t.RoundPoint = 69; }, {{7, 69}}, {}},
    {[](TaskInfo& t) { t.RoundPoint = 70; }, {{7, 70}, {13, 1}}, {}},
    {[](TaskInfo& t) { t.BreakSpades = true; }, {{8, 1}}, {{15, 1}}},
    {[](TaskInfo& t) { t.GetTrickByS2 = t.PartNerGetNil = true; }, {{20, 1}, {30, 1}}, {}},
    {[](TaskInfo& t) { t.AIMissBid = true; }, {{18, 1}}, {{19, 1}}},
    {[](TaskInfo& t) { t.AIBurstNil = true, t.CompleteDailyCount = 2; }, {{21, 1}, {26, 2}}, {}},
    // Bids
    {[](TaskInfo& t) { t.CallNil = true, t.BidNum = 0; }, {{10, 1}}, {{14, 1}}},
    {[](TaskInfo& t) { t.CallNil = true, t.BidNum = t.TrickCount = 0; }, {{10, 1}, {22, 1}, {23, 1}}, {{14, 1}}},
    {[](TaskInfo& t) { t.TrickCount = 0; }, {{22, 1}}, {}},
    {[](TaskInfo& t) { t.BidNum = t.TrickCount = 3; }, {}, {}},
    {[](TaskInfo& t) { t.BidNum = t.TrickCount = 4; }, {}, {{13, 1}}},
    {[](TaskInfo& t) { t.BidNum = 5, t.TrickCount = 6; }, {}, {{12, 1}, {13, 1}}},
    {[](TaskInfo& t) { t.BidNum = 6, t.TrickCount = 5, t.TeamTrickCount = 9; }, {{11, 1}}, {}},
    {[](TaskInfo& t) { t.TeamTrickCount = 2; }, {{31, 1}}, {}},
    // These count every round, although their names speak of games.
    {[](TaskInfo& t) { t.MissBidThisGame = false; }, {{12, 1}}, {}},
    {[](TaskInfo& t) { t.BidLess4ThisGame = true, t.AllBags = 5; }, {{25, 1}, {32, 1}}, {}},
    // Games, whose first round is number 0
    {[](TaskInfo& t) { t.RoundCount = 6; }, {}, {}},
    {[](TaskInfo& t) { t.GameEnd = true, t.RoundCount = 5; }, {}, {{18, 1}}},
    {[](TaskInfo& t) { t.GameEnd = true, t.RoundCount = 6; }, {}, {{17, 1}, {18, 1}}},
    {[](TaskInfo& t) { t.GameEnd = true, t.MissBidThisGame = false; }, {{12, 1}, {27, 1}}, {{17, 1}}},
    {[](TaskInfo& t) { t.GameEnd = t.GameWin = true; }, {{19, 1}}, {{16, 1}, {17, 1}}},
    {[](TaskInfo& t) { t.GameEnd = t.GameWin = true, t.RoundCount = 8; },
     {{19, 1}, {24, 1}}, {{16, 1}, {17, 1}, {18, 1}}},
};
// clang-format on

template <class Type>
Gains GainsOf(const TaskInfo& round, int count) {
    // Ids with a gain of 0 are left out, so an equal map also proves that every id missing from it
    // gave 0.
    Gains gains;
    for (int id = 1; id <= count; ++id) {
        if (const int gain = RuleOf(static_cast<Type>(id))->progress(round)) gains[id] = gain;
    }
    return gains;
}

TEST(GoalRulesTest, ARoundAdvancesExactlyTheGoalsThatItMeets) {
    // Each case is copied, not referenced, because the common gains are added to its maps below.
    for (int index = 0; RuleCase expected : kRuleCases) {
        SCOPED_TRACE(index++);
        // The dull round misses its bid with 1 trick of 2 and has round number 9, which keeps the
        // goals for met bids and short games at rest. A case then has to change only the fields it
        // is about.
        TaskInfo round = kDullRound;
        expected.change(round);
        expected.achievements[9] = 1;
        // Tricks advance achievement 6 and task 1 by their number, in the dull round by 1. With no
        // tricks the entries must not be created at all, since a stored 0 would differ from a map
        // that lacks the id.
        if (round.TrickCount > 0) expected.achievements[6] = expected.tasks[1] = round.TrickCount;
        EXPECT_EQ(GainsOf<AchievementType>(round, kAchievementCount), expected.achievements);
        EXPECT_EQ(GainsOf<DailyTaskType>(round, kDailyTaskTypeCount), expected.tasks);
    }
}

TEST(GoalRulesTest, TheFeatsOfAGameCountOnlyWhenItIsWon) {
    // Pairs each achievement id with the flag that earns it. Pointers to members let one loop set
    // a different flag in each pass.
    const std::map<int, bool TaskInfo::*> feats{{28, &TaskInfo::AllGet100},
                                                {29, &TaskInfo::Lead100Points},
                                                {33, &TaskInfo::Lead130Points},
                                                {34, &TaskInfo::AllGet200},
                                                {35, &TaskInfo::HasGetNilThisGame},
                                                {36, &TaskInfo::AIBurstNilThisGame},
                                                {37, &TaskInfo::HasBurstNilThisGame},
                                                {38, &TaskInfo::GetBagFineThisGame},
                                                {39, &TaskInfo::PartnerBurstNilThisGame},
                                                {40, &TaskInfo::AIGetBagFineThisGame},
                                                {41, &TaskInfo::AINegative}};
    for (const auto& [id, feat] : feats) {
        TaskInfo round = kDullRound;
        // The game has ended but is not won, so only the trick and the round count. Once GameWin
        // is set, 19 and the feat itself join them. Round number 9 keeps out achievement 24, which
        // the table above expects for a win at number 8.
        round.*feat = round.GameEnd = true;
        EXPECT_EQ(GainsOf<AchievementType>(round, kAchievementCount), (Gains{{6, 1}, {9, 1}})) << id;
        round.GameWin = true;
        EXPECT_EQ(GainsOf<AchievementType>(round, kAchievementCount), (Gains{{6, 1}, {9, 1}, {19, 1}, {id, 1}})) << id;
    }
}

TEST_F(GoalManagersTest, EveryGoalHasItsDescriptions) {
    const LanguageService::Table& texts = LanguageService::Instance().LanguageKeyValue();
    for (int id = 1; id <= kAchievementCount; ++id) {
        const GoalRule& rule = *RuleOf(static_cast<AchievementType>(id));
        // 777 is passed as the argument of the text, so finding it in the result shows that the
        // text has a place for the number.
        EXPECT_THAT(Tr(rule.name, 777), testing::HasSubstr("777"));
        // The comparison works both ways: a goal with target 1 must have the second text, and a
        // goal with another target must not have one.
        EXPECT_EQ(texts.contains(Format("{0}_2", rule.name)), rule.target == 1) << rule.name;
    }
    for (int id = 1; id <= kDailyTaskTypeCount; ++id) EXPECT_TRUE(texts.contains(Task(id).ToString())) << id;
}

TEST_F(GoalManagersTest, AnAchievementCountsOnceUnlockedRestsWhenCompleteAndGoesOnInPhases) {
    Achievements().InitAchievementInfo();
    // Four spade tricks are more than the first target of achievement 5 needs, so this round can
    // show both the lock and the limit.
    Round() = {.GetTrickCountBySpades = 4, .GameEnd = true};
    PlayerRank::Get().lelvel = 4;
    Achievements().UpdateAllAchievement();
    EXPECT_EQ(Bean(5).curProgress, 0);

    // Level 5 unlocks the achievement. The first update takes it to 3, not 4, and completes it;
    // the second must change nothing, which is why the round and game counts below are 1 and not
    // 2.
    PlayerRank::Get().lelvel = 5;
    Achievements().UpdateAllAchievement();
    Achievements().UpdateAllAchievement();
    Restart();
    Achievements().InitAchievementInfo();
    // Taken only after the reload, because completeList is compared by address with the element
    // that is in the list now.
    AchievementBean& bean = Bean(5);
    EXPECT_THAT(Achievements().completeList, ElementsAre(&bean));
    EXPECT_EQ(std::tuple(bean.curProgress, bean.roundCount, bean.gameCount, bean.hasLog), std::tuple(3, 1, 1, true));

    // Each completion opens the next phase. The targets are 3 times 1+2, 1+2+3 and 1+2+3+4, and
    // the rewards are 20 times the phases 2, 3 and 4.
    for (const auto& [target, reward] : {std::pair{9, 40}, {18, 60}, {30, 80}}) {
        bean.OnComplete();
        EXPECT_EQ(std::pair(bean.GetTarget(), bean.GetRewardExp()), std::pair(target, reward));
    }
}

// The first two records have neither phase nor hasCheck and are converted; the fifth is sound and
// keeps its own base values; the others hold an unknown type, a zero phase and base target, or an
// absurd phase with negative progress.
TEST_F(GoalManagersTest, OlderAchievementsAreConvertedAndImpossibleOnesRepaired) {
    data.Write("AchievementInfo.json", R"({"achievementList": [
        {"taskType": 5, "unlockLevel": 5, "baseTarget": 7, "baseRewardExp": 20, "curProgress": 9, "hasReward": true},
        {"taskType": 8, "unlockLevel": 5, "baseRewardExp": 20, "curProgress": 10},
        {"taskType": 77, "curProgress": 5, "hasCheck": true},
        {"taskType": 14, "phase": 0, "baseTarget": 0, "curProgress": 4, "hasCheck": true},
        {"taskType": 1, "unlockLevel": 2, "phase": 2, "baseTarget": 8, "lastTarget": 8, "baseRewardExp": 5, "hasCheck": true},
        {"taskType": 10, "phase": 2000000000, "baseTarget": 9, "curProgress": -3, "hasCheck": true}]})");
    Achievements().InitAchievementInfo();

    // Type, level, phase, target, reward.
    std::vector<std::array<int, 5>> loaded;
    for (const AchievementBean& bean : Achievements().curAchievementInfo.achievementList) {
        loaded.push_back(
            {static_cast<int>(bean.taskType), bean.unlockLevel, bean.phase, bean.GetTarget(), bean.GetRewardExp()});
    }
    // Places are kept. Type 77 gives way to type 2, the lowest type that no other record uses. The
    // sound record of type 1 shows the arithmetic: base target 8 in phase 2 gives 8 * (1 + 2) =
    // 24, and base reward 5 gives 10.
    EXPECT_EQ(loaded, (decltype(loaded){{5, 5, 2, 9, 40},
                                        {8, 5, 3, 18, 60},
                                        {2, 3, 1, 10, 15},
                                        {14, 9, 2, 9, 100},
                                        {1, 2, 2, 24, 10},
                                        {10, 7, 1, 9, 25}}));
    // The first record has progress 9 of 9 and is complete, while the second has 10 of 18.
    EXPECT_THAT(Achievements().completeList, ElementsAre(&Bean(1)));
    EXPECT_TRUE(Bean(1).hasLog);
}

TEST_F(GoalManagersTest, AnUnreadableOrEmptyListIsSetAsideAndMadeAnew) {
    // The first text breaks off and cannot be parsed; the second parses but has no entries.
    for (const char* text : {"{\"achievementList\": [", R"({"achievementList": [], "dailyBeanList": []})"}) {
        data.Write("AchievementInfo.json", text);
        data.Write("DailyTaskSaveInfo.json", text);
        Achievements().InitAchievementInfo();
        Daily().InitDailyTaskInfo(false);
        EXPECT_EQ(ReadJson<AchievementInfo>(data.Read("AchievementInfo.json")).achievementList.size(), 41u);
        EXPECT_EQ(ReadJson<DailyTaskInfo>(data.Read("DailyTaskSaveInfo.json")).dailyBeanList.size(), 4u);
        // The old text is kept unchanged beside the new file, and the second pass replaces the
        // copy made by the first.
        EXPECT_EQ(data.Read("AchievementInfo.json.bad"), text);
    }
    EXPECT_EQ(TakeLog("cannot be read"), 2);
}

TEST_F(GoalManagersTest, EachDayDrawsOneTaskOfEveryGroup) {
    std::array<std::set<int>, 4> drawn;
    // With even draws, a given type of the largest group, which has seven, would stay away for 100
    // days with a chance of (6/7)^100, about two in ten million.
    for (int day = 0; day < 100; ++day) {
        Daily().InitDailyTaskInfo(true);
        for (int place = 0; place < 4; ++place) drawn[place].insert(static_cast<int>(Tasks().at(place).taskType));
    }
    // Equal sets prove two things: no place drew a type of another group, and each type turned up
    // at least once.
    EXPECT_EQ(drawn, (decltype(drawn){{{1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}, {16, 17, 18, 19}}}));
}

TEST_F(GoalManagersTest, ATaskStopsAtItsTargetAndCountsAsCompletedOnce) {
    Tasks() = {Task(1), Task(15)};
    // A task whose reward is taken must stay at rest, although BreakSpades in the round below
    // would advance type 15.
    Tasks()[1].hasReward = true;
    // Four tricks a round bring task 1 to 4, 8 and then 10, where it stops instead of reaching 12.
    // So only the third round reports a completion, and the fourth does not raise roundCount.
    for (const int completed : {0, 0, 1, 0}) {
        // A new round also sets CompleteDailyCount back to 0, so the check sees this update alone.
        Round() = {.TrickCount = 4, .BreakSpades = true};
        Daily().UpdateAllTaskProgress();
        EXPECT_EQ(Round().CompleteDailyCount, completed);
    }
    Restart();
    Daily().InitDailyTaskInfo(false);
    EXPECT_THAT(Daily().dailyCompleteList, ElementsAre(&Tasks()[0]));
    EXPECT_EQ(std::tuple(Tasks()[0].curProgress, Tasks()[0].roundCount, Tasks()[1].curProgress), std::tuple(10, 3, 0));
}

TEST_F(GoalManagersTest, ImpossibleTasksAreRepairedAndSoundOnesKept) {
    DailyTaskInfo stored{{Task(1), Task(8), Task(12), Task(16)}};
    stored.dailyBeanList[0].curProgress = 7;
    stored.dailyBeanList[3].collectIndex = 4;
    // Copied after the valid edits and before the damage, so it holds what the repair must bring
    // back, including progress 7 and collectIndex 4.
    const std::vector<DailyTaskBean> sound = stored.dailyBeanList;
    stored.dailyBeanList[0].target = 0;
    stored.dailyBeanList[1].collectIndex = 9;
    stored.dailyBeanList[2].taskType = DailyTaskType{40};
    data.Write("DailyTaskSaveInfo.json", WriteJson(stored));

    Daily().InitDailyTaskInfo(false);
    // A wrong target or collectIndex is mended in place. An unknown type leaves nothing to mend,
    // so a new task of the third group is drawn, and any of its four types will do.
    EXPECT_THAT(Tasks(),
                ElementsAre(sound[0], sound[1], testing::AnyOf(Task(12), Task(13), Task(14), Task(15)), sound[3]));
    EXPECT_FALSE(Daily().anyTaskComplete());
    // The repaired list must also be on disk, or the next load could draw another third task.
    EXPECT_EQ(ReadJson<DailyTaskInfo>(data.Read("DailyTaskSaveInfo.json")).dailyBeanList, Tasks());
}

}  // namespace
}  // namespace spades
