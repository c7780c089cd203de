/*
 * Steps number animations frame by frame and compares the sequence of texts they show, then checks
 * the corners of the introduction panels by plain arithmetic.
 */
#include "core/flow/AnimationManager.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

class CountUpTest : public test::EngineTest {
protected:
    // The texts shown from now on, without repeats.
    std::string Watch(float seconds) {
        std::string shown;
        // last starts empty, so a blank text is not recorded; clearing the text between two runs
        // thus keeps the old result out of the next list.
        for (std::string last; seconds > 0; seconds -= kFrame, Step()) {
            if (text->Get() != last) shown += (last = text->Get()) + " ";
        }
        return shown;
    }

    Handle<Text> text = Node::Create("Text")->Add<Text>();
};

TEST_F(CountUpTest, TenEvenStepsEndOnTheExactValue) {
    AnimationManager::TextChangeAnime(text, 100, 25);
    // 25 / 10 truncates to steps of 2; nine of them reach 118 and the tenth sets 125.
    EXPECT_EQ(Watch(0.6f), "102 104 106 108 110 112 114 116 118 125 ");

    text->Set("");
    AnimationManager::TextChangeAnime2(text, 6, -35);
    EXPECT_EQ(Watch(0.6f), "+3 0 -3 -6 -9 -12 -15 -18 -21 -29 ");

    text->Set("");
    AnimationManager::ExpTextChangeAnime(text, 40, 30, 100, 1);
    EXPECT_EQ(Watch(0.35f), "43/100 46/100 49/100 ");
}

TEST_F(CountUpTest, ASmallOrKilledChangeShowsTheResultAtOnce) {
    // A change smaller than ten would give steps of 0.
    AnimationManager::TextChangeAnime(text, 100, -9);
    EXPECT_EQ(text->Get(), "91");

    AnimationManager::TextChangeAnimeWithSound(text, 0, 37).OnEnd([] {});
    Step(10);
    tween::KillAll();
    EXPECT_EQ(text->Get(), "+37");
}

TEST(TableIntroduction, PanelsKeepToTheCornersOfTheSafeArea) {
    EXPECT_EQ(TableIntroduction::PanelCorner(0, {1080, 1920}, 0, 0), Vec2(-372, -257));
    EXPECT_EQ(TableIntroduction::PanelCorner(1, {1080, 1920}, 0, 0), Vec2(372, 687));
    // Compared with the first case, half the extra height moves the corner down and the inset of
    // 60 moves it up: -257 - 210 + 60 = -407.
    EXPECT_EQ(TableIntroduction::PanelCorner(0, {1080, 2340}, 90, 60), Vec2(-372, -407));
    EXPECT_EQ(TableIntroduction::PanelCorner(1, {1440, 1920}, 90, 60), Vec2(552, 597));
}

}  // namespace
}  // namespace spades
