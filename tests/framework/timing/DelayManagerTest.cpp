/*
 * Schedules callbacks and steps frames by hand to see when, in what order and how often they run.
 * Every callback adds its letter to a shared trace, so one string shows both the order and the
 * number of calls. Delays count in game time, and the handle returned can stop a call.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "framework/timing/DelayManager.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

class DelayManagerTest : public test::EngineTest {
protected:
    DelayManager::Callback Mark(char letter) {
        return [this, letter] { trace += letter; };
    }
    std::string trace;
};

TEST_F(DelayManagerTest, FiresInTheFirstFrameThatStartsAfterTheDelayInGameTime) {
    const DelayFun call = DelayManager::DelayCallBack(0.25f, Mark('a'));
    Time::SetScale(0);
    // With a scale of 0 these ten frames add nothing to the delay.
    Step(10, 0.1f);
    Time::SetScale(1);
    // The third frame starts at 0.2, before the delay of 0.25 is over; the fourth starts at 0.3
    // and fires.
    Step(3, 0.1f);
    EXPECT_EQ(trace, "");
    Step(1, 0.1f);
    EXPECT_EQ(trace, "a");
    EXPECT_FALSE(call.IsRun());
}

TEST_F(DelayManagerTest, AKeptHandleLeavesTheNextUserOfItsItemAlone) {
    const DelayFun finished = DelayManager::DelayCallBack(0, Mark('a'));
    Step(2);
    DelayManager::DelayCallBack(0, Mark('b'));
    // The call is over and its item may serve the second one by now, so stopping through the old
    // handle must not touch "b".
    finished.Stop();
    Step(2);
    EXPECT_EQ(trace, "ab");
}

TEST_F(DelayManagerTest, ACallbackMayStopEverythingAndScheduleAnew) {
    DelayManager::DelayCallBack(0, [&] {
        // Stops "x" but neither the call marked playAnyway nor the one scheduled right after it.
        DelayManager::StopAll();
        DelayManager::DelayCallBack(0, Mark('n'));
    });
    DelayManager::DelayCallBack(0, Mark('x'));
    DelayManager::DelayCallBackWith({.playAnyway = true}, 0, Mark('p'));
    Step(6);
    EXPECT_EQ(trace, "pn");
}

TEST_F(DelayManagerTest, LoopsPausesAndDropsCallsWhoseDependenceIsGone) {
    const Handle<Node> node = Node::Create("node");
    DelayManager::DelayCallBack(0.1f, Mark('x'), {node});
    DelayManager::DelayCallBack(0, Mark('p'));
    DelayManager::DelayCallBackWith({.loop = 3, .ignorePause = true}, 0.1f, Mark('l'));
    // The call for "x" depends on this node and is dropped, although its delay has not run out.
    node->Destroy();
    DelayManager::PasueAll();
    // While all is paused only the call that ignores the pause runs, three times; "p" has to wait.
    StepSeconds(1);
    DelayManager::UnPasueAll();
    StepSeconds(1);
    EXPECT_EQ(trace, "lllp");
}

TEST_F(DelayManagerTest, AFailingCallbackRunsOnceAndSparesTheOthers) {
    DelayManager::DelayCallBack(0, [] { throw std::runtime_error("boom"); });
    DelayManager::DelayCallBack(0, Mark('a'));
    // Several frames, so that a failed callback left in the queue would be logged again.
    Step(6);
    EXPECT_EQ(TakeLog("boom"), 1);
    EXPECT_EQ(trace, "a");
}

}  // namespace
}  // namespace spades
