/*
 * Plays tweens and sequences on one node in simulated time. Note makes a callback that records a
 * label with the node's x at that moment, so one list shows both the order of the calls and the
 * values they saw, as in half@50. Slide moves x linearly, which lets the expected values be worked
 * out from the time passed.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TweenTest : public test::EngineTest {
protected:
    tween::Callback Note(std::string what) {
        return [this, what] { notes.push_back(Format("{0}@{1:.0f}", what, X())); };
    }
    Tween Slide(float to, float seconds = 1) { return tween::MoveAnchoredX(node, to, seconds).Ease(Ease::Linear); }
    // A destroyed node makes the handle test false, and -1 then marks that in the notes.
    float X() const { return node ? node->AnchoredPosition().x : -1; }

    Handle<Node> node = Node::Create("Mover");
    std::vector<std::string> notes;
};

TEST_F(TweenTest, SkippingGivesTheSameCallsAndValuesAsPlaying) {
    for (const bool skip : {false, true}) {
        notes.clear();
        node->SetAnchoredX(0);
        // Played out, x goes from 0 to 100 in the first second, with half at 0.5 s. After the wait
        // it is set to 200 at 1.5 s and slides to 0 by 2.5 s, so late, at 2 s, sees 100. Skipping
        // must report the same numbers.
        tween::Sequence(node)
            .Then(Slide(100).OnComplete(Note("there")))
            .CallAt(0.5f, Note("half"))
            .Wait(0.5f)
            .Call([&] { node->SetAnchoredX(200); })
            .Then(Slide(0).OnStart(Note("back")))
            .CallAt(2, Note("late"))
            .OnComplete(Note("done"))
            .OnEnd(Note("end"));
        skip ? tween::CompleteTagged(node) : StepSeconds(3);
        EXPECT_THAT(notes, ElementsAre("half@50", "there@100", "back@200", "late@100", "done@0", "end@0"));
    }
}

TEST_F(TweenTest, LoopsRestartOrSwingAndEndlessOnesOutliveCompletion) {
    tween::Sequence().Then(Slide(60)).Call(Note("top")).Loops(2).OnEnd(Note("end"));
    // Half a second into the second pass, which started again from 0, so x is 30.
    StepSeconds(1.5f);
    EXPECT_NEAR(X(), 30, 0.1);
    StepSeconds(1);
    EXPECT_THAT(notes, ElementsAre("top@60", "top@60", "end@60"));

    const Tween endless = Slide(0).Loops(tween::kForever, tween::Loop::Yoyo);
    tween::CompleteAll();
    // CompleteAll leaves the endless tween running. It goes from 60 to 0 in one second and a
    // quarter of the way back in the rest, to 15.
    StepSeconds(1.25f);
    EXPECT_TRUE(endless.IsActive());
    EXPECT_NEAR(X(), 15, 0.1);
}

TEST_F(TweenTest, KillingFromACallbackStopsTheRestAndEndsEachOnce) {
    // KillAll runs at 1 s from within the sequence. The second slide has not started by then, but
    // its OnEnd still runs, before that of the sequence.
    tween::Sequence()
        .Then(Slide(10))
        .Call(tween::KillAll)
        .Then(Slide(99).OnEnd(Note("member")))
        .Call(Note("never"))
        .OnComplete(Note("never"))
        .OnEnd(Note("end"));
    tween::Scale(node, 2, 5).OnEnd([&] {
        // A second KillAll during the first must not end anything twice, and the slide started
        // after it has to survive the outer one, which takes x to 20.
        tween::KillAll();
        Slide(20);
    });
    StepSeconds(3);
    EXPECT_THAT(notes, ElementsAre("member@10", "end@10"));
    EXPECT_EQ(X(), 20);
}

TEST_F(TweenTest, CompletingFromItsOwnCallbackRunsEverythingOnce) {
    // The first call completes the sequence it belongs to. What follows is finished at once, and
    // must not run again when the interrupted step goes on.
    tween::Sequence(node).Call([&] { tween::CompleteOn(node); }).Call(Note("once")).Then(Slide(10)).OnEnd(Note("end"));
    Step(2);
    EXPECT_THAT(notes, ElementsAre("once@0", "end@10"));
}

TEST_F(TweenTest, DestroyedTargetEndsItSilently) {
    const Tween alone = Slide(100).OnEnd(Note("never"));
    // This sequence has no owner, so it outlives the node: its slide drops out and it still
    // completes, noting -1.
    tween::Sequence().Call([&] { node->Destroy(); }).Then(Slide(50)).OnComplete(Note("unowned"));
    StepSeconds(2);
    EXPECT_FALSE(alone.IsActive());
    EXPECT_THAT(notes, ElementsAre("unowned@-1"));
}

TEST_F(TweenTest, OnlyRealTimeMovesWhileTheGameIsFrozen) {
    Time::SetScale(0);
    tween::Scale(node, 2, 0.1f);
    // Real time passes at scale 0: after the delay, half of the one-second slide is done, which
    // gives 30.
    Slide(60).Delay(0.5f).RealTime();
    StepSeconds(1);
    EXPECT_EQ(node->Scale().x, 1);
    EXPECT_NEAR(X(), 30, 0.1);
}

TEST_F(TweenTest, PunchShakeTurnAndPathTakeTheirRoutes) {
    tween::PunchScale(node, Vec3(0.5f), 0.6f, 1, 0);
    tween::ShakePosition(node, Vec2(16), 0.6f);
    node->SetRotation(350);
    tween::Rotate(node, {0, 0, 10}, 0.4f).Ease(Ease::Linear);
    StepSeconds(0.2f);
    EXPECT_NEAR(node->Scale().x, 1.5, 0.01);
    EXPECT_NE(node->AnchoredPosition(), Vec2(0));
    // From 350 to 10 the short way leads through 360, reached halfway.
    EXPECT_NEAR(node->Rotation().z, 360, 0.1);
    StepSeconds(1);
    EXPECT_EQ(node->Scale(), Vec3(1));
    EXPECT_EQ(node->AnchoredPosition(), Vec2(0));

    // The route is 10 across and 90 up, 100 in all. Half the time covers half the length, not the
    // first leg: 10 across and 40 up.
    tween::Path(node, {{10, 0, 0}, {10, 90, 0}}, 1).Ease(Ease::Linear);
    StepSeconds(0.5f);
    EXPECT_LT(glm::distance(node->WorldPosition(), {10, 40, 0}), 0.1f);
}

}  // namespace
}  // namespace engine
