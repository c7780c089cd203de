/*
 * Drives the app from its splash to the table, then checks what the back key opens and closes.
 * Each step compares the whole stack of open screens.
 */
#include <gmock/gmock.h>

#include "support/TableTest.h"

namespace spades {
namespace {

using testing::ElementsAre;

using ScreensTest = test::TableTest;

TEST_F(ScreensTest, TheGameStartsThroughTheSplashAndTheBackKeyClosesScreensFromTheTop) {
    Preset({});
    Launch();
    EXPECT_TRUE(IsShown("SplashCanvas/Logo"));
    Shot("splash");
    AwaitBidBoard();
    EXPECT_FALSE(IsShown("SplashCanvas"));
    EXPECT_THAT(BackStack(), ElementsAre());

    Back();
    StepSeconds(1);
    EXPECT_THAT(BackStack(), ElementsAre("QuitGameModule"));
    Back();
    AwaitGone("QuitGameModule/AttentionTitle#");
    EXPECT_THAT(BackStack(), ElementsAre());

    Tap("SettingBtn#");
    Tap("SettingModule/Rules#");
    StepSeconds(1);
    // The stack lists the screen opened last at the end, and that one closes first.
    EXPECT_THAT(BackStack(), ElementsAre("SettingModule", "BasicRulesModule"));
    Back();
    EXPECT_THAT(BackStack(), ElementsAre("SettingModule"));
    Back();
    EXPECT_THAT(BackStack(), ElementsAre());
}

}  // namespace
}  // namespace spades
