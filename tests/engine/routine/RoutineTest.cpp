/*
 * Checks when routines resume and what ends them. Mark waits, notes the frame number in the shared
 * list and runs an optional callback; Twice awaits two Marks, so a callback runs inside a nested
 * routine.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class RoutineTest : public test::EngineTest {
protected:
    // Parameters are taken by value because the routine outlives the call, and references to the
    // caller's temporaries would dangle.
    Routine Mark(Pause pause, std::function<void()> then = nullptr) {
        co_await pause;
        frames.push_back(Time::Frame());
        if (then) then();
    }

    Routine Twice(Pause pause, std::function<void()> between = nullptr) {
        co_await Mark(pause, between);
        co_await Mark(pause);
    }

    Handle<Component> owner = Node::Create("Owner")->Add<Component>();
    std::vector<std::int64_t> frames;
};

TEST_F(RoutineTest, WaitsCountGameOrRealTime) {
    Time::SetScale(3);
    owner->StartRoutine(Twice(Wait(1)));
    owner->StartRoutine(Mark(WaitReal(1)));
    owner->StartRoutine(Mark(NextFrame()));
    StepSeconds(2);
    // At scale 3 a game second lasts 20 of the 60 frames in a real one, giving 20 and 40, while
    // WaitReal ends at 60.
    EXPECT_THAT(frames, ElementsAre(1, 20, 40, 60));
}

TEST_F(RoutineTest, EndsWhenStoppedFromInsideOrWithItsOwner) {
    RoutineHandle handle;
    const std::function<void()> endings[] = {
        [&] { handle.Stop(); },
        [&] { throw std::runtime_error("inner fault"); },
        [&] {
            // Activating the owner again must not bring the stopped routine back.
            owner->GetNode().SetActive(false);
            owner->GetNode().SetActive(true);
        },
        [&] { owner->GetNode().Destroy(); },
    };
    for (const auto& ending : endings) {
        frames.clear();
        handle = owner->StartRoutine(Twice(NextFrame(), ending));
        Step(3);
        // Only the first Mark noted its frame: the ending stopped the outer routine too. The
        // ending that destroys the owner stands last because the others need it.
        EXPECT_EQ(frames.size(), 1U);
        EXPECT_FALSE(handle.IsRunning());
    }
    EXPECT_EQ(TakeLog("inner fault"), 1);
}

}  // namespace
}  // namespace engine
