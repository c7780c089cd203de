/*
 * Checks the scene tree: component callbacks, deferred destruction, layout, templates and scene
 * changes. Probe reports its callbacks to a function the test supplies and gives templates a node
 * reference and a handler to bind. Changes to the tree are followed by Step, which runs the frame
 * that updates components and carries out destruction and loading.
 */
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

#include "engine/core/Markup.h"
#include "engine/scene/Fields.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using SceneTest = test::EngineTest;
using testing::ElementsAre;

class Probe : public Component {
public:
    // The empty default lets callbacks arrive before a test has set its own function.
    std::function<void(std::string)> hear = [](const std::string&) {};
    Handle<Node> other;
    Handler action;
    int picked = 0;

protected:
    void Load(const Fields& fields) override {
        // This makes the private method available by name to handlers in templates, as in
        // action="Pick(4)".
        Expose("Pick", &Probe::Pick);
        fields.Read("other", other);
        action = fields.ReadHandler("action");
    }
    void OnEnable() override { hear("enable"); }
    void OnStart() override { hear("start"); }
    void OnUpdate() override { hear("update"); }
    void OnDisable() override { hear("disable"); }
    void OnDestroy() override { hear("destroy"); }

private:
    void Pick(int value) { picked = value; }
};
REGISTER_COMPONENT(Probe);

TEST_F(SceneTest, CallbacksFollowActivationAndDestructionWaitsForTheFrameEnd) {
    const auto parent = Node::Create("Parent");
    parent->SetActive(false);
    const auto probe = Node::Create("Child", parent)->Add<Probe>();
    std::vector<std::string> heard;
    // The parent is still inactive, so the very first "enable" is heard as well.
    probe->hear = [&](std::string what) { heard.push_back(std::move(what)); };

    for (const bool active : {true, false, true}) {
        parent->SetActive(active);
        Step();
    }
    parent->Destroy();
    // A second call in the same frame must not lead to a second "destroy".
    parent->Destroy();
    EXPECT_TRUE(probe);
    Step();
    EXPECT_FALSE(probe);
    // "start" comes only with the first activation. The node to be destroyed still gets its update
    // in the last frame, then "disable" and "destroy".
    EXPECT_THAT(
        heard, ElementsAre("enable", "start", "update", "disable", "enable", "update", "update", "disable", "destroy"));
}

TEST_F(SceneTest, CallbackThatDestroysAndThrowsLeavesTheOthersRunning) {
    const auto first = Node::Create("First")->Add<Probe>();
    const auto second = Node::Create("Second")->Add<Probe>();
    int updates = 0;
    first->hear = [&](const std::string& what) {
        // Every callback asks for destruction again, and the update throws on top of it. The
        // second probe must get both of its updates all the same.
        first->GetNode().Destroy();
        if (what == "update") throw std::runtime_error("broken");
    };
    second->hear = [&](const std::string& what) { updates += what == "update"; };
    Step(2);
    EXPECT_FALSE(first);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(TakeLog("broken"), 1);
    // The callback refers to the local counter, so the probe has to go before the test returns.
    second->GetNode().Destroy();
    Step();
}

TEST_F(SceneTest, AnchorsPlaceANodeAndReparentingKeepsItsPlace) {
    const auto root = InstantiateText(R"(<Node anchor="stretch" inset="40 0 40 100">
        <Node name="Card" anchor="top-left" pivot="0 1" pos="10 -20" size="100 200" rot="30"/>
        <Node name="Odd" anchor="bottom" pos="70 300" size="500 80" scale="0.5" rot="-50"/></Node>)");
    const auto card = root->Find("Card");
    // The root's left edge is at -540 + 40 and its top at 960 - 100. The offset of (10, -20) then
    // gives (-490, 840).
    EXPECT_EQ(card->WorldPosition(), Vec3(-490, 840, 0));

    const Vec3 corner = card->ToWorld({100, -200, 0});
    card->SetParent(root->Find("Odd"));
    EXPECT_LT(glm::distance(card->ToWorld({100, -200, 0}), corner), 0.01f);
    // The card keeps its 30 degrees in the world under a parent turned by -50, so its own angle
    // becomes 30 + 50 = 80.
    EXPECT_NEAR(card->Rotation().z, 80, 0.01);
    // The card is below the root, so this would close a loop in the tree.
    EXPECT_THROW(root->SetParent(card), std::logic_error);

    // A scale of zero cannot be inverted, so keeping the place is impossible here, but the result
    // must stay finite. The sum is finite only if both parts are.
    root->SetScale(0);
    card->SetParent(root);
    EXPECT_TRUE(std::isfinite(card->AnchoredPosition().x + card->Scale().x));
}

TEST_F(SceneTest, TemplatesBindTheNearestNodeAndHandler) {
    // The xml delimiter is needed because the text itself contains a closing parenthesis followed
    // by a quote.
    const auto root = InstantiateText(R"xml(<Node><Probe/><Repeat var="i" from="0" to="1">
        <Node name="Row${i}"><Node name="Face"/><Node name="Key"><Probe other="Face" action="Pick(${=i + 3})"/></Node></Node>
        </Repeat></Node>)xml");
    const auto probe = root->Find("Row1/Key")->Get<Probe>();
    // Both rows have a "Face", and the reference must find the one in its own row.
    EXPECT_EQ(probe->other, root->Find("Row1/Face"));
    // The argument written in the template counts, 1 + 3 = 4, not the 0 passed here.
    probe->action(0);
    EXPECT_EQ(probe->picked, 4);
}

TEST_F(SceneTest, BrokenTemplateNamesItsLineAndLeavesNothingBehind) {
    for (const char* body : {"<Nobody/>", R"(<Probe typo="1"/>)", R"(<Probe other="Gone"/>)",
                             R"(<Probe action="Gone"/>)", "<Probe><Stray/></Probe>", R"(<Node pos="a b"/>)"}) {
        EXPECT_THAT([&] { InstantiateText(Format("<Node>\n{0}</Node>", body)); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr("text:2")))
            << body;
        // The outer node was valid, yet it must not stay behind half built.
        EXPECT_EQ(scene::Root().ChildCount(), 0);
    }
}

TEST_F(SceneTest, SwitchKeepsPersistentNodesAndAFailedOneKeepsAll) {
    assets.Write("Scenes/Next.xml", R"(<Scene><Node tag="New"/></Scene>)");
    const auto passing = Node::Create("Passing");
    const auto lasting = Node::Create("Lasting");
    lasting->SetPersistent();

    const auto failed = scene::LoadAsync("Missing");
    Step();
    EXPECT_EQ(TakeLog("Scenes/Missing"), 1);
    // A failed load never reports that it is done, and the scene before it stays in place.
    EXPECT_TRUE(passing && !failed->isDone);

    const auto load = scene::LoadAsync("Next");
    Step();
    EXPECT_TRUE(load->isDone && lasting && !passing && scene::FindWithTag("New"));
}

}  // namespace
}  // namespace engine
