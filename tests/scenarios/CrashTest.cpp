// Whenever the program dies or the disk fills up, what the player has earned is paid, and paid once.
#include <gmock/gmock.h>
#include <sys/inotify.h>

#include <cstdlib>
#include <random>
#include <thread>

#include "core/rules/GameData.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonRecord.h"
#include "progression/cosmetics/CollectCardFaceManager.h"
#include "progression/goals/AchievementManager.h"
#include "progression/goals/DailyTaskManager.h"
#include "progression/profile/PlayerAchievement.h"
#include "progression/profile/PlayerRank.h"
#include "screens/tutorial/GuideManager.h"
#include "support/AutoPlayTest.h"
#include "support/FullDisk.h"
#include "support/Process.h"

namespace {

using namespace engine;
using namespace spades;

using Progress = std::map<std::string, int>;

Progress CurrentProgress() {
    const RankStanding standing = PlayerRank::Standing();
    Progress progress{
        {"experience", PlayerRank::Get().nowExp},
        {"rank", standing.rank},
        {"stars", standing.stars},
        {"rounds", PlayerAchievement::GetInstance().GetAllRoundCount()},
        {"games", PlayerAchievement::GetInstance().GetAllGameCount()},
        {"our points", GameController::GetInstance().totals[0].points},
        {"their points", GameController::GetInstance().totals[1].points},
        {"missing faces", CollectCardFaceManager::Instance()->GetNotCollectCount(kHalloweenSet)},
        {"achievements to claim", AchievementManager::Instance()->GetCompleteCount()},
    };
    for (const auto& item : AchievementManager::Instance()->curAchievementInfo.achievementList)
        progress["achievement progress"] += item.curProgress;
    for (const auto& task : DailyTaskManager::Instance()->curTaskInfo.dailyBeanList) {
        progress["task progress"] += task.curProgress;
        progress["tasks claimed"] += task.hasReward;
    }
    return progress;
}

class CrashTest : public test::AutoPlayTest {
protected:
    CrashTest() { inotify_add_watch(changes_.Get(), data.Path().c_str(), IN_MOVED_TO | IN_DELETE); }

    // A frame's files are stored together, so the folder once each frame is stored is every state that a crash can
    // leave.
    void NoteCrash() {
        files::Flush();
        std::array<char, 4096> events;
        if (read(changes_.Get(), events.data(), events.size()) <= 0 && !crashes.empty()) return;
        if (Files now = StoredFiles(); crashes.empty() || now != crashes.back()) crashes.push_back(std::move(now));
    }

    // Sends SIGKILL to the real program at a random moment of each of as many even stretches of the script as there are
    // kills, and checks what it has left each time. $SPADES_KILLS is the number of kills.
    void KillTheProgram(const Files& files, const std::function<void(test::DriveProcess&)>& script,
                        const std::function<void()>& check) {
        using Clock = std::chrono::steady_clock;
        const char* wanted = std::getenv("SPADES_KILLS");
        const int kills = wanted ? std::atoi(wanted) : 2;
        Clock::duration whole{};
        std::mt19937 chance{std::random_device()()};
        // The first run is left alone, to learn how long it takes.
        for (int run = 0; run <= kills; ++run) {
            SCOPED_TRACE(Format("run {0}", run));
            QuitAndStore(files);
            test::DriveProcess program(data.Path());
            program.Send("step 120");
            const Clock::time_point start = Clock::now();
            if (run == 0) {
                script(program);
                whole = Clock::now() - start;
            } else {
                const double moment = (run - 1 + std::uniform_real_distribution<double>()(chance)) / kills;
                const std::jthread killer([&] {
                    std::this_thread::sleep_for(std::chrono::duration_cast<Clock::duration>(whole * moment));
                    program.Signal(SIGKILL);
                });
                try {
                    script(program);
                } catch (const std::runtime_error& error) {
                    SUCCEED() << "It has died in the middle of a command: " << error.what();
                }
            }
            EXPECT_EQ(program.Wait(), run == 0 ? 0 : 128 + SIGKILL) << program.Errors();
            Start();
            check();
            for (const auto& [name, content] : StoredFiles())
                EXPECT_FALSE(name.ends_with(".bad") || name.ends_with(".tmp")) << name;
        }
    }

    std::vector<Files> crashes;

private:
    // Reading the whole folder after every frame would be slow.
    const FileDescriptor changes_{inotify_init1(IN_NONBLOCK | IN_CLOEXEC)};
};

enum class Occasion { RoundEnd, GameEnd, DailyClaim };

// Each test starts at the user's last card. The flag chooses the alternative screens.
class RoundCrashTest : public CrashTest, public testing::WithParamInterface<std::tuple<Occasion, bool>> {
protected:
    void SetUp() override {
        const auto [occasion, alternativeScreens] = GetParam();
        options.alternativeScreens = alternativeScreens;
        if (occasion == Occasion::RoundEnd) StartGame();
        if (occasion == Occasion::GameEnd) StartALostCompetition();
        if (occasion == Occasion::DailyClaim) StartWithTwoTasksToClaim();
        PlayDownTo(1);
        lastCard = InHand(Seat(kUserSeat).HeldCards().front()->GetNode().Name());
        lastTrick = StoredFiles();
        const Progress before = CurrentProgress();

        PlayUntil([this] { return NoteCrash(), IsShown("BidBoard#"); }, "the next bid");
        expected = CurrentProgress();
        const char* earned = std::array{"experience", "stars", "missing faces"}[static_cast<int>(occasion)];
        ASSERT_NE(expected.at(earned), before.at(earned)) << earned;
    }

    void StartALostCompetition() {
        EditPrefs([] {
            PlayerRank::Get().rank = 8;
            PlayerRank::Get().stars = 1;
            PlayerRank::RankSave();
        });
        StartGame({.mode = GameMode::Comp, .totals = SideTotals{{{.points = -190}, {.points = 100}}}});
        Bid(13);
    }

    void StartWithTwoTasksToClaim() {
        DailyTaskInfo day;
        for (const int id : {4, 11, 14, 16})
            day.dailyBeanList.push_back(DailyTaskManager::CreateDailyTaskBean(static_cast<DailyTaskType>(id)));
        data.Write("DailyTaskSaveInfo.json", WriteJson(day));
        StartGame({.mode = GameMode::Solo});
        RigHands({"s14 s13 s12", "s2 h2", "h3", "h4"});
        CollectCardFaceManager::Instance()->StartCollectCardFace(kHalloweenSet);
        Bid(0);
    }

    void ExpectEverythingOnce() {
        PlayToTheNextBid();
        EXPECT_EQ(CurrentProgress(), expected);
    }

    std::string lastCard;
    Files lastTrick;
    Progress expected;
};

TEST_P(RoundCrashTest, AfterAnyFrame) {
    for (std::size_t i = 0; i < crashes.size(); ++i) {
        SCOPED_TRACE(Format("crash {0} of {1}", i, crashes.size()));
        RestartWith(crashes[i]);
        ExpectEverythingOnce();
    }
}

TEST_P(RoundCrashTest, OnAFullDisk) {
    // Nothing fits, or only the smaller files do.
    for (const int room : {0, 500, 1500}) {
        SCOPED_TRACE(Format("room for {0} bytes", room));
        RestartWith(lastTrick);
        {
            const test::FullDisk full(SIG_IGN, room);
            PlayToTheNextBid();
        }
        EXPECT_EQ(CurrentProgress(), expected);
        EXPECT_GT(TakeLog("Cannot write"), 0);
        const Files whileFull = StoredFiles();
        if (room == 0) EXPECT_TRUE(whileFull == lastTrick);

        // With room again, what was held back is stored.
        Restart();
        AwaitBidBoard();
        EXPECT_EQ(CurrentProgress(), expected);

        RestartWith(whileFull);
        ExpectEverythingOnce();
    }
}

INSTANTIATE_TEST_SUITE_P(Occasions, RoundCrashTest,
                         testing::Values(std::tuple(Occasion::RoundEnd, false), std::tuple(Occasion::RoundEnd, true),
                                         std::tuple(Occasion::GameEnd, false), std::tuple(Occasion::GameEnd, true),
                                         std::tuple(Occasion::DailyClaim, false)));

using RoundKillTest = RoundCrashTest;

TEST_P(RoundKillTest, TheRealProgram) {
    const auto playToTheNextDeal = [this](test::DriveProcess& program) {
        ASSERT_FALSE(program.Send("press " + lastCard).Find("error"));
        bool ended = false;
        for (int i = 0; i < 200; ++i) {
            const Json answer = program.Send("step 20");
            const bool atTheEnd = answer.At("state").AsText() == "finishGame";
            if (ended && !atTheEnd) return;
            ended = atTheEnd;
            if (!answer.At("backStack").Items().empty()) program.Send("key back");
        }
        FAIL() << "no next deal";
    };
    KillTheProgram(lastTrick, playToTheNextDeal, [this] { ExpectEverythingOnce(); });
}

INSTANTIATE_TEST_SUITE_P(Occasions, RoundKillTest,
                         testing::Combine(testing::Values(Occasion::RoundEnd, Occasion::GameEnd, Occasion::DailyClaim),
                                          testing::Values(false)));

TEST_F(CrashTest, AchievementsArePaidOnce) {
    AchievementInfo info;
    info.InitAllAchievementItem();
    for (const int i : {0, 1, 3}) info.achievementList[i].curProgress = info.achievementList[i].GetTarget();
    data.Write("AchievementInfo.json", WriteJson(info));
    StartGame();
    const auto claimWhatIsLeft = [this](const std::function<void()>& eachFrame) {
        AwaitBidBoard();
        Tap("GoalBtn#");
        AwaitTappable("GoalDialog/CloseBtn#");
        eachFrame();
        if (IsTappable("ClaimAllBtn#")) Tap("ClaimAllBtn#");
        RunUntil([&] { return eachFrame(), IsTappable("GoalDialog/CloseBtn#"); });
        return CurrentProgress();
    };
    const Progress expected = claimWhatIsLeft([this] { NoteCrash(); });
    ASSERT_GT(expected.at("experience"), 0);

    const auto check = [&] { EXPECT_EQ(claimWhatIsLeft([] {}), expected); };
    for (const Files& files : crashes) {
        RestartWith(files);
        check();
    }
    const auto claim = [](test::DriveProcess& program) {
        for (const char* command : {"press GoalBtn#", "press ClaimAllBtn#", "step 300"})
            ASSERT_FALSE(program.Send(command).Find("error")) << command;
    };
    KillTheProgram(crashes.front(), claim, check);
}

TEST_F(CrashTest, AThemeIsStoredInTheFrameInWhichItsVideoUnlocksIt) {
    const auto openChooser = [this] {
        AwaitBidBoard();
        Tap("SettingBtn#");
        Tap("SettingModule/Theme#");
        StepSeconds(1.5f);
    };
    StartGame();
    openChooser();
    Tap("UnlockBg2#");
    RunUntil([this] { return NoteCrash(), !IsShown("UnlockBg2#"); }, 2 * kPatience, "the unlock");

    for (const Files& files : crashes) {
        RestartWith(files);
        openChooser();
        EXPECT_EQ(IsShown("UnlockBg2#"), &files != &crashes.back());
        EXPECT_TRUE(IsShown("UnlockBg1#"));
    }

    // Killed on the way, the real program has unlocked that theme or not, and no other; left alone, it has.
    const auto unlock = [](test::DriveProcess& program) {
        for (const char* command :
             {"press SettingBtn#", "press SettingModule/Theme#", "step 90", "press UnlockBg2#", "step 3600"})
            ASSERT_FALSE(program.Send(command).Find("error")) << command;
    };
    bool leftAlone = true;
    KillTheProgram(crashes.front(), unlock, [&] {
        openChooser();
        if (std::exchange(leftAlone, false)) EXPECT_FALSE(IsShown("UnlockBg2#"));
        EXPECT_TRUE(IsShown("UnlockBg1#"));
    });
}

// Through the protocol, as a player who reads nothing would: whatever the tutorial's pages offer, else any card.
void PlayTheTutorialBlindly(test::DriveProcess& program, int moves) {
    engine::RandomGenerator choice(1);
    const auto isOffered = [](std::string_view path) {
        return std::ranges::any_of(std::array{"YesBtn#", "BGBtn#", "EmptyBtn", "No#", "/3#", "NextRound#"},
                                   [&](std::string_view end) { return path.ends_with(end); });
    };
    for (int move = 0; move < moves; ++move) {
        const Json answer = program.Send("nodes tappable");
        std::vector<Json> offered, cards;
        for (const Json& node : answer.At("nodes").Items()) {
            const std::string& path = node.At("path").AsText();
            if (path.find("QuitGameModule") != std::string::npos) continue;
            if (isOffered(path)) offered.push_back(node.At("tap"));
            if (path.find("Player0HandCard#/") != std::string::npos) cards.push_back(node.At("tap"));
        }
        const std::vector<Json>& taps = offered.empty() ? cards : offered;
        if (!taps.empty()) {
            const Json::Array& tap = taps[choice.Below(static_cast<int>(taps.size()))].Items();
            program.Send(Format("tap {0} {1}", tap[0].AsInt(), tap[1].AsInt()));
        } else if (!answer.At("backStack").Items().empty()) {
            program.Send("key back");
        }
        program.Send("step 20");
    }
}

// A new player, killed anywhere in the tutorial's deal, finds it again where it stood and finishes it, and its round
// counts as none, the ordinary round after it as one.
TEST_F(CrashTest, TheTutorial) {
    Start();
    const Files atTheStart = StoredFiles();
    const auto finish = [this] {
        const auto done = [this] {
            if (GuideManager::Get().shouldShowPlayGuide) {
                for (const char* button :
                     {"YesBtn#", "PlayGuideModule_Tip/BGBtn#", "PlayGuideModule_GameEnd/EmptyBtn",
                      "PlayGuideModule_TutorialComplete/EmptyBtn", "PointModule/EmptyBtn#", "NextRound#"}) {
                    if (IsTappable(button)) {
                        Tap(button);
                        return false;
                    }
                }
                if (IsShown("PlayGuideModule_Target")) Back();
            }
            return !GuideManager::Get().shouldShowPlayGuide && IsShown("BidBoard#");
        };
        PlayUntil(done, "the tutorial's end");
        EXPECT_EQ(PlayerAchievement::GetInstance().GetAllRoundCount(), 1);
    };
    const auto play = [](test::DriveProcess& program) { PlayTheTutorialBlindly(program, 300); };
    KillTheProgram(atTheStart, play, finish);
}

}  // namespace
