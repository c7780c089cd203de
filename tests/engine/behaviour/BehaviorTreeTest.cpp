/*
 * Checks how behaviour trees are loaded from markup and run tick by tick. Each test writes a tree
 * built from Probe tasks, which note their hooks in a trace shared through PerRun. Load enables
 * the tree, ticks or frames run it, and TakeTrace shows what ran since the last look, so the order
 * of calls can be read as a string.
 */
#include "engine/behaviour/BehaviorTree.h"

#include <gmock/gmock.h>

#include "engine/behaviour/TaskParameters.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

struct Trace {
    std::string text;
};

// Runs for `ticks` ticks, and traces its hooks as "(" for the start, its id for each update and ")" for the end.
class Probe : public Task {
    void Load(TaskParameters& p) override {
        id_ = p.Require("id");
        p.Read("ticks", ticks_);
        p.Read("succeeds", succeeds_);
    }
    void OnStart() override {
        PerRun<Trace>().text += "(";
        // Reset at each start, so a restarted probe runs its full number of ticks again.
        left_ = ticks_;
    }
    TaskStatus OnUpdate() override {
        PerRun<Trace>().text += id_;
        // The count drops before it is compared: one tick finishes at once, while two give Running
        // first and the result on the second update.
        return --left_ > 0 ? TaskStatus::Running : SuccessIf(succeeds_);
    }
    void OnEnd() override { PerRun<Trace>().text += ")"; }

    std::string id_;
    int ticks_ = 1;
    int left_ = 0;
    bool succeeds_ = true;
};
// Makes the class known to the loader, so that trees can use Probe as a tag.
REGISTER_TASK(Probe);

class BehaviorTreeTest : public test::EngineTest {
protected:
    void Load(std::string_view content) {
        // Each load gets a new name, so a test that loads several trees does not use one asset
        // name twice.
        const std::string name = Format("Tree{0}", ++loaded_);
        assets.Write(name + ".xml", Format("<BehaviorTree>{0}</BehaviorTree>", content));
        tree->SetAsset(name);
        tree->EnableBehavior();
    }
    // Empties the trace as it is read, so each check sees only the ticks since the previous one.
    static std::string TakeTrace() { return std::exchange(PerRun<Trace>().text, ""); }

    Handle<BehaviorTree> tree = Node::Create("Tree")->Add<BehaviorTree>();

private:
    int loaded_ = 0;
};

TEST_F(BehaviorTreeTest, CompositesStopAtTheDecidingChildAndResumeARunningOne) {
    Load(R"(<Selector>
              <Sequence><Probe id="a"/><Probe id="b" succeeds="false"/><Probe id="x"/></Sequence>
              <Inverter><Probe id="c" ticks="2" succeeds="false"/></Inverter>
              <Probe id="y"/>
            </Selector>)");
    tree->Tick();
    // The failure of b ends the sequence before x, so the selector goes on to c, which is still
    // running and therefore has no closing bracket.
    EXPECT_EQ(TakeTrace(), "(a)(b)(c");
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Running);
    tree->Tick();
    // Only c goes on; a and b are not asked again. Its failure is inverted into a success, which
    // ends the selector before y.
    EXPECT_EQ(TakeTrace(), "c)");
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);

    tree->Tick();
    // A finished tree ignores further ticks until it is enabled again.
    EXPECT_EQ(TakeTrace(), "");
    tree->EnableBehavior();
    tree->Tick();
    EXPECT_EQ(TakeTrace(), "(a)(b)(c");
}

TEST_F(BehaviorTreeTest, FramesTickATreeUnlessTickingIsManual) {
    tree->restartWhenComplete = true;
    Load(R"(<Probe id="a"/>)");
    Step(2);
    // The tree ticks once a frame, and because it restarts when complete, each frame gives a whole
    // run.
    EXPECT_EQ(TakeTrace(), "(a)(a)");
    BehaviorTree::SetUpdateInterval(BehaviorTree::UpdateInterval::Manual);
    Step(2);
    EXPECT_EQ(TakeTrace(), "");
}

TEST_F(BehaviorTreeTest, ALoadErrorNamesWhatIsWrong) {
    // Each row pairs a faulty tree with a part of its message. The second has a misspelt
    // parameter, tick for ticks, which must be refused rather than ignored.
    const std::pair<const char*, const char*> cases[]{
        {"<Sequence><Nonsense/></Sequence>", ".xml:1: unknown node <Nonsense>"},
        {R"(<Probe id="a" tick="2"/>)", "<Probe> has no parameter 'tick'"},
        {R"(<Probe id="a" ticks="two"/>)", "'two' is not a value of 'ticks'"},
        {R"(<Probe id="a" succeeds="yes"/>)", "'yes' is not a value of 'succeeds'"},
        {"<Inverter/>", "<Inverter> cannot have 0 children"},
        {R"(<Probe id="a"/><Probe id="b"/>)", "only one root"},
        {R"(<Variable name="v"/>)", "no root"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { Load(c.first); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(c.second)));
    }
}

}  // namespace
