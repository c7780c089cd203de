// Frames drawn by damage, onto the picture they leave behind, must look the same as the frame drawn whole.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>

#include "drive/Nodes.h"
#include "engine/core/Strings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/JsonRecord.h"
#include "engine/ui/ScrollRect.h"
#include "platform/Platform.h"
#include "platform/local/LocalGallery.h"
#include "progression/goals/AchievementManager.h"
#include "progression/goals/DailyTaskManager.h"
#include "support/TableTest.h"
#include "support/WindowPicture.h"

namespace spades {
namespace {

using engine::Picture;

// Where drivers may round a blend differently.
constexpr int kTolerance = 1;

using test::LargestDifference;

class DamageTest : public test::TableTest, public testing::WithParamInterface<bool> {
protected:
    DamageTest() {
        options.alternativeScreens = GetParam();
        // Small, so that every frame can be compared; taps go by the nodes' places.
        options.size = Options::Size{270, 480};
        beforeBoot = [this] {
            platform::Platform::Get().gallery = std::make_unique<platform::LocalGallery>(pictures.Path());
        };
    }

    // From now on until the game ends.
    void CompareEachFrame() {
        PerRun<engine::Renderer>().ShowOutOfSight();
        Game().AfterEachFrame([this] { Compare(); });
    }

    void Compare() {
        engine::Renderer& renderer = PerRun<engine::Renderer>();
        if (!renderer.Prepare()) return;
        const double before = renderer.PixelsDrawn();
        renderer.Show();
        ++drawnFrames_;
        pixelsDrawn_ += renderer.PixelsDrawn() - before;
        drive::VisitActive(engine::scene::Root(), [this](engine::Node& node) { unseen_.erase(node.Name()); });
        const Picture shown = renderer.ShownPicture();
        const Picture whole = renderer.RedrawnPicture();
        ASSERT_EQ(shown.Width() * shown.Height(), whole.Width() * whole.Height());
        const int difference = LargestDifference(shown, whole);
        if (difference <= kTolerance || ++faults_ > 3) return;
        ADD_FAILURE() << Format("frame {0} on {1} differs by {2}", Time::Frame(), Where(), difference);
        if (const char* folder = std::getenv("SPADES_SHOTS")) {
            std::ofstream(Format("{0}/damage-{1}-shown.png", folder, Time::Frame())) << shown.EncodePng();
            std::ofstream(Format("{0}/damage-{1}-whole.png", folder, Time::Frame())) << whole.EncodePng();
        }
    }

    static std::string Where() {
        const std::vector<std::string> stack = BackStack();
        return stack.empty() ? State() : stack.back();
    }

    // A quick flick on the list that holds the node, which goes on scrolling after it.
    void Flick(std::string_view inList) {
        const Handle<engine::ScrollRect> list = Find(inList)->GetInParents<engine::ScrollRect>();
        ASSERT_TRUE(list);
        const Vec2 from = CentreOf(list->GetNode().Path());
        Game().Down(from);
        for (int i = 1; i <= 3; ++i) Game().Move(from - Vec2(0, 30 * i));
        Game().Up();
        EXPECT_TRUE(list->IsMoving());
        StepSeconds(2);
    }

    // The user bids nil holding the ace of spades, which breaks spades; the game ends, with the board's celebration.
    // The day's tasks are done, so that the goals dialog pays them out first, where the standard screens do that.
    void PlayTheLastRound() {
        StartGame({.mode = GameMode::Comp, .rules = {{kBagPenalty}}, .totals = SideTotals{{{9, 1200}, {9, 0}}}});
        for (DailyTaskBean& task : DailyTaskManager::Instance()->curTaskInfo.dailyBeanList)
            task.curProgress = task.target;
        CompareEachFrame();
        RigHands({"s14", "", "", ""});
        PlayRound(0);
        if (GetParam()) {
            AwaitShown("LevelModule_NewTheme");
            RunUntil([] { return IsTappable("NextBtn#"); }, 20, "NextBtn#");
            Tap("NextBtn#");
            StepSeconds(6);
        } else {
            AwaitShown("RoundCompleteModule");
            StepSeconds(3);
            AwaitScoreBoard();
            for (const DailyTaskBean& task : DailyTaskManager::Instance()->curTaskInfo.dailyBeanList) {
                EXPECT_TRUE(task.hasReward) << task.ToString() << " was not paid out";
            }
            StepSeconds(8);
        }
    }

    // A locked rule's bubble, from its rise until its time has run out.
    void ShowTheLockBubble() {
        Tap("GameModeButton#");
        AwaitShown("GameModeModule");
        StepSeconds(0.5f);
        const auto pickMode = [this](std::string_view mode) {
            Game().Tap(CentreOf(Format("GameModeModule/Mode#/{0}", mode)));
            StepSeconds(0.5f);
        };
        pickMode("Competition");
        Tap(Format("GameModeModule/BlindNilRow/LockImage_{0}BlindNil#", IsShown("LockImage_1BlindNil#") ? 1 : 2));
        const Handle<engine::Node> bubble = Find("UnlockTipBg#");
        StepSeconds(1);
        EXPECT_EQ(bubble->Scale().x, 1);
        StepSeconds(3.5f);
        EXPECT_EQ(bubble->Scale().x, 0);
        pickMode("Partner");
        Tap("GameModeModule/BackBtn#");
        AwaitGone("GameModeModule");
    }

    // The tier strip goes to each end, so that both fades come and go, and the titles show their stars and lock.
    void VisitTheRanksAndTitles() {
        Tap("Profile#");
        Tap("RankButton#");
        StepSeconds(0.6f);
        const auto alpha = [](std::string_view fade) { return Seen(Format("RankView/Tiers/{0}", fade)).alpha; };
        const float startBefore = alpha("Fade_start");
        const engine::Rect strip = Seen("RankView/Tiers").rect;
        const float y = strip.y + strip.height / 2;
        Game().Drag({strip.x + strip.width - 2, y}, {strip.x + 2, y});
        StepSeconds(1.5f);
        EXPECT_EQ(alpha("Fade_end"), 0);
        EXPECT_GT(alpha("Fade_start"), startBefore);
        Game().Wheel(CentreOf("RankView/Tiers"), 10);
        StepSeconds(1.5f);
        EXPECT_EQ(alpha("Fade_start"), 0);
        EXPECT_GT(alpha("Fade_end"), 0);
        Tap("RankView/Close");
        Tap("TitleButton#");
        StepSeconds(0.6f);
        Tap("TitleView/Close");
        AwaitGone("TitleView");
        Back();
        StepSeconds(1);
    }

    // The effects and screens that the test must have compared frames of.
    static std::set<std::string> MustSee(bool alternative) {
        if (alternative) {
            return {"SpadeBurst",
                    "LevelUpPanel#",
                    "PointModule_NewTheme",
                    "GoalDialog_NewTheme",
                    "GalleryCanvas",
                    "CropView",
                    "RankView",
                    "TitleView"};
        }
        return {"SpadeBroken_Spade", "Confetti0", "Firework0", "PointModule", "GoalDialog", "GameModeModule"};
    }
    std::set<std::string> unseen_ = MustSee(GetParam());
    int drawnFrames_ = 0;
    double pixelsDrawn_ = 0;
    int faults_ = 0;
    test::TempFolder pictures;
};

// Claiming every goal at once brings a level up after another.
TEST_P(DamageTest, RoundsMenusAndEffectsLookTheSameAsWhenDrawnWhole) {
    PlayTheLastRound();
    Quit();
    AchievementInfo goals;
    goals.InitAllAchievementItem();
    for (AchievementBean& goal : goals.achievementList) goal.curProgress = goal.GetTarget();
    data.Write("AchievementInfo.json", WriteJson(goals));
    StartGame();
    CompareEachFrame();
    AwaitBidBoard();
    Tap("GoalBtn#");
    StepSeconds(1);
    Flick("AchievementContent#");
    Tap("ClaimAllBtn#");
    const std::string close = GetParam() ? "GoalDialog_NewTheme/CloseBtn#" : "GoalDialog/CloseBtn#";
    RunUntil([&] { return IsTappable(close); });
    Tap("DailyTaskBtn#");
    StepSeconds(1);
    Back();
    StepSeconds(1);
    if (GetParam()) {
        Tap("SettingBtn#");
        VisitTheRanksAndTitles();
        Tap("Theme2#");
        Tap("CustomBgBtn");
        Game().Drop(assets.Write("good.png", Picture(2, 2).EncodePng()));
        Tap("CropConfirm");
        AwaitGone("GalleryCanvas");
        Back();
        StepSeconds(1);
    } else {
        ShowTheLockBubble();
    }
    EXPECT_GT(drawnFrames_, 500);
    EXPECT_LT(pixelsDrawn_ / drawnFrames_, 0.5 * 270 * 480) << "most frames were drawn whole, and compared nothing";
    EXPECT_THAT(unseen_, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothScreenSets, DamageTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Alternative" : "Standard"; });

}  // namespace
}  // namespace spades
