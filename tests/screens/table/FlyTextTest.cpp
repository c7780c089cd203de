/*
 * Runs two flying score changes in one sequence and checks the target midway and after a skip to
 * the end.
 */
#include "screens/table/FlyText.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/assets/AssetManager.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

using FlyTextTest = test::EngineTest;

TEST_F(FlyTextTest, StepsInsideASkippedSequenceStillLand) {
    const auto from = Node::Create("From")->Add<Text>();
    const auto to = Node::Create("To")->Add<Text>();
    const auto first = Spawn<FlyText>("FlyTextObj", to);
    const auto last = Spawn<FlyText>("FlyTextObj", to);
    int landed = 0;
    TweenSequence count = tween::Sequence();
    count.At(0, first->FlyAnime(from, to, 7, 7, false, [&] { ++landed; }))
        .At(0.15f, last->FlyAnime(from, to, 2, -5, true, [&] { ++landed; }));
    EXPECT_EQ(first->GetNode().Get<Text>()->Get(), "+7");
    EXPECT_EQ(last->GetNode().Get<Text>()->Get(), "-5");

    // At 0.25 seconds the target shows the first flight's total of 7; the second, begun at 0.15,
    // has yet to bring it to 7 - 5 = 2.
    StepSeconds(0.25f);
    EXPECT_EQ(to->Get(), "7");
    EXPECT_EQ(to->FontSize() - from->FontSize(), 2);

    // Complete jumps over the time that is left, yet both callbacks, the last total and the
    // clearing of the target's children must still happen.
    count.Complete();
    Step();
    EXPECT_EQ(landed, 2);
    EXPECT_EQ(to->Get(), "2");
    EXPECT_EQ(from->FontSize(), 50);
    EXPECT_EQ(to->FontSize(), 70);
    EXPECT_EQ(to->GetNode().ChildCount(), 0);
}

}  // namespace
}  // namespace spades
