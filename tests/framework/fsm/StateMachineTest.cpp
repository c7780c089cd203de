/*
 * Drives a small state machine frame by frame and compares the order in which states are entered
 * and left. The fixture adds three states and records their events; each test adds transitions,
 * starts the machine if it needs one running, and steps it. States and transitions have to be set
 * up before the start, as later changes are refused.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "framework/fsm/StateMachine.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

using testing::ElementsAre;

class StateMachineTest : public test::EngineTest {
protected:
    StateMachineTest() {
        // The machine starts in "a", the first one added.
        for (const char* name : {"a", "b", "c"}) {
            const Handle<State> state = machine.AddState(name);
            state->OnStateEnter.Subscribe([this](State& s) { trace.push_back("+" + s.StateName()); });
            state->OnStateExit.Subscribe([this](State& s) { trace.push_back("-" + s.StateName()); });
        }
    }
    // The pump's first frame only starts it.
    void Start() {
        machine.EnterState();
        Step();
    }
    State& Named(const char* name) { return *machine.FindState(name); }

    StateMachine machine{"machine"};
    std::vector<std::string> trace;
    // Kept as one object, so that the condition to be removed is the same one that was added.
    const Condition always = [] { return true; };
};

TEST_F(StateMachineTest, MakesOneTransitionAFrameToTheFirstTargetEvenWhileTimeStandsStill) {
    bool go = false;
    Named("a").AddTransition("b", [&] { return go; });
    // Both ways open in the same frame; the one to "b" was added first and wins.
    Named("a").AddTransition("c", [&] { return go; });
    Named("b").AddTransition("c", always);
    Time::SetScale(0);
    Start();
    go = true;
    Step();
    EXPECT_THAT(trace, ElementsAre("+a", "-a", "+b"));
    // The condition of "b" was already true on entry, yet its transition has to wait for this
    // frame.
    Step();
    EXPECT_THAT(trace, ElementsAre("+a", "-a", "+b", "-b", "+c"));
}

TEST_F(StateMachineTest, AsksEveryConditionAndNeedsThemAll) {
    int asked = 0;
    for (const bool answer : {true, false, true}) {
        // Counts before it answers, so the total shows that the false second answer did not keep
        // the third from being asked.
        Named("a").AddTransition("b", [&asked, answer] { return ++asked && answer; });
    }
    EXPECT_EQ(Named("a").CheckTransition(), std::nullopt);
    EXPECT_EQ(asked, 3);
}

TEST_F(StateMachineTest, KeepsAConditionOnceAndNeverTakesATransitionThatLostItsLast) {
    Named("a").AddTransition("b", always);
    Named("a").AddTransition("b", always);
    Named("a").RemoveTransitionConditions("b", always);
    EXPECT_EQ(TakeLog("委托中包含该方法"), 2);
    // A transition left without conditions counts as never met, not as always met.
    EXPECT_EQ(Named("a").CheckTransition(), std::nullopt);
}

TEST_F(StateMachineTest, MisuseIsLoggedAndChangesNothing) {
    Named("a").AddTransition("nowhere", always);
    Start();
    // Takes out the messages so far, so that the count below covers just the two frames of
    // Step(2).
    TakeLog("请检测a与nowhere");
    EXPECT_FALSE(machine.AddState("d"));
    Named("a").DeleteTransition("nowhere");
    EXPECT_EQ(TakeLog("无法"), 2);
    Step(2);
    // The refused deletion left the transition in place: it still complains once a frame, and "a"
    // is never left.
    EXPECT_EQ(TakeLog("请检测a与nowhere"), 2);
    EXPECT_THAT(trace, ElementsAre("+a"));
}

}  // namespace
}  // namespace spades
