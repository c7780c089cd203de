#include <gmock/gmock.h>

#include "support/TableTest.h"

namespace spades {
namespace {

using testing::ElementsAre;

using ScreensTest = test::TableTest;

TEST_F(ScreensTest, TheGameStartsThroughTheSplashAndTheBackKeyOpensAndClosesADialog) {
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
}

}  // namespace
}  // namespace spades
