/*
 * Sends web requests to a server on the same machine and notes how each ended. The request runs as
 * a routine on a component, so it advances only while the test steps frames; its callback adds
 * either the body or "failed" to the results.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "framework/net/BehaviorUtil.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace spades {
namespace {

using testing::ElementsAre;

class BehaviorUtilTest : public test::EngineTest {
protected:
    void Request(const test::LoopbackServer& server) {
        const auto done = [this](bool succeeded, const WebRequest& request) {
            results.push_back(succeeded ? request.Body() : "failed");
        };
        routine = Node::Create("owner")->Add<Component>()->StartRoutine(
            BehaviorUtil::DoHttpRequest(WebRequest(server.Url() + "/file"), done));
    }

    RoutineHandle routine;
    std::vector<std::string> results;
};

TEST_F(BehaviorUtilTest, TellsSuccessFromAnErrorStatus) {
    // No time-out can come first.
    Time::SetScale(0);
    for (const int status : {200, 404}) {
        const test::LoopbackServer server(status, "content");
        Request(server);
        // The answer arrives in real time, so each frame sleeps a little. The limit ends the test
        // if the routine never finishes.
        for (int i = 0; i < 20000 && routine.IsRunning(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
    }
    EXPECT_THAT(results, ElementsAre("content", "failed"));
}

TEST_F(BehaviorUtilTest, GivesUpAfterTenSecondsOfGameTime) {
    // With status 0 the server gives no answer, which leaves the time-out to end the request.
    const test::LoopbackServer silent(0);
    Time::SetScale(2);
    Request(silent);
    // At double speed this is 9.8 seconds of game time, just short of ten; the next 0.2 bring it
    // to 10.2.
    StepSeconds(4.9f);
    EXPECT_THAT(results, ElementsAre());
    StepSeconds(0.2f);
    EXPECT_THAT(results, ElementsAre("failed"));
}

}  // namespace
}  // namespace spades
