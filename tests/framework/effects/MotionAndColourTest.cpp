/*
 * Checks movement and colour helpers by their end results: where a node stands after swinging
 * about a corner, which points a flight path passes, and which colours an index or a place in a
 * row gives. The swings are tweens, so frames must run past their duration before the position is
 * read.
 */
#include <gmock/gmock.h>

#include "engine/tween/Tweens.h"
#include "framework/effects/ColorManager.h"
#include "framework/effects/LerpPointPath.h"
#include "framework/effects/TweenExtensions.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

using MotionAndColourTest = test::EngineTest;

TEST_F(MotionAndColourTest, ANodeSwingsAboutItsCornerEitherWay) {
    const Handle<Node> byAxis = Node::Create("a");
    const Handle<Node> byAngles = Node::Create("b");
    for (const auto& node : {byAxis, byAngles}) node->SetSize({200, 100});
    TweenExtensions::DORotateAroundCorner(byAxis, Corner::LeftTop, {0, 0, 1}, 90, 0.4f);
    TweenExtensions::DORotateAroundCorner(byAngles, Corner::LeftTop, {0, 0, -90}, 0.4f);
    EXPECT_TRUE(tween::IsRunningOn(byAxis));
    StepSeconds(0.5f);
    // The left top corner lies at (-100, 50), so the centre is (100, -50) away from it. A quarter
    // turn makes that (50, 100), which gives (-50, 150); the opposite turn makes it (-50, -100),
    // which gives (-150, -50).
    EXPECT_LT(glm::distance(byAxis->WorldPosition(), Vec3(-50, 150, 0)), 0.1f);
    EXPECT_LT(glm::distance(byAngles->WorldPosition(), Vec3(-150, -50, 0)), 0.1f);
    // Compared as a difference of angles, since -90 and 270 are the same direction.
    EXPECT_NEAR(DeltaAngle(byAngles->Rotation().z, -90), 0, 0.01f);
}

TEST_F(MotionAndColourTest, AFlightPathLeavesSidewaysAndEndsOnItsTarget) {
    const std::vector<Vec3> path = LerpPointPath::CalMovePath({0, 0, 0}, {10, 10, 0});
    ASSERT_EQ(path.size(), 10u);
    // The path begins after the start, not on it. The point fits a quadratic curve bent at (10, 0)
    // with t = 0.1: x = 2 * 0.1 * 0.9 * 10 + 0.01 * 10 = 1.9 and y = 0.01 * 10 = 0.1.
    EXPECT_LT(glm::distance(path[0], Vec3(1.9f, 0.1f, 0)), 0.001f);
    EXPECT_EQ(path[9], Vec3(10, 10, 0));
}

TEST_F(MotionAndColourTest, AnyIndexGivesAColourOfThePalette) {
    ColorManager::InitColorList();
    EXPECT_EQ(ColorManager::GetAColor(16), Color::FromBytes(0, 139, 75));
    EXPECT_THAT(ColorManager::Get().gradientColorList,
                testing::Contains(testing::Field(&GradientColor::BeginColor, ColorManager::GetAColor(17))));
    // The third of five is the middle one, hence halfway from black to white.
    EXPECT_EQ((GradientColor{kBlack, kWhite}.GetPlayColor(3, 5)), (Color{0.5f, 0.5f, 0.5f, 1}));
}

}  // namespace
}  // namespace spades
