/*
 * Builds small interfaces from markup, posts pointer, wheel, text and key input, and checks what
 * the controls make of it. Build hangs the markup under a root with a CallRecorder, so attributes
 * such as onClick can call its methods by name and Calls shows the arguments in order. Posted
 * input is handled in the frame that follows: Up and Drag step by themselves, while Down leaves
 * that to its caller. Positions are world units from the middle of the screen, where Tap lands by
 * default.
 */
#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/core/Markup.h"
#include "engine/input/HitTester.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class CallRecorder : public Component {
public:
    std::vector<int> calls;

protected:
    void Load(const Fields& /*fields*/) override {
        // Makes the private methods reachable from markup under these names.
        Expose("Count", &CallRecorder::Count);
        Expose("Close", &CallRecorder::Close);
    }

private:
    void Count(int value) { calls.push_back(value); }
    // Switches off the node that carries the recorder, which in these tests is the root, and so
    // everything below it.
    void Close() { GetNode().SetActive(false); }
};
REGISTER_COMPONENT(CallRecorder);

// Adds a word for each gesture, so a single text comparison covers both which events came and in
// what order.
class GestureRecorder : public PointerHandler {
public:
    GestureRecorder() : PointerHandler(kTaps | kDrags) {}
    std::string story;

protected:
    void OnTap(const PointerEvent& event) override { story += event.dragging ? "dragged-tap " : "tap "; }
    void OnDragBegin(const PointerEvent& /*event*/) override { story += "begin "; }
    void OnDragEnd(const PointerEvent& event) override { story += event.cancelled ? "cancel " : "end "; }
};
REGISTER_COMPONENT(GestureRecorder);

// Rows hangs from the top with its pivot there, so its anchored y is the distance scrolled. With
// 5000 of content in a window of 600, that can reach 4400.
constexpr std::string_view kLongList = R"(<Node name="List" size="400 600"><ScrollRect content="Rows"/>
    <Node name="Rows" anchor="stretch-top" pivot="0.5 1"><ListLayout fit="true"/><Node name="Row" size="400 5000"/>
    </Node></Node>)";

class ControlsTest : public test::EngineTest {
protected:
    void Build(std::string_view body) {
        // Lets a test build several times, without controls of the previous tree catching the
        // input.
        if (root) root->Destroy();
        root = InstantiateText(Format(R"(<Node anchor="stretch"><CallRecorder/>{0}</Node>)", body));
        Step();
    }
    template <class T>
    T& The() const {
        // The search includes the root itself, where the CallRecorder sits. The result is not
        // checked, so ask for a component that was built.
        return *root->GetInChildren<T>();
    }
    const std::vector<int>& Calls() const { return The<CallRecorder>().calls; }

    static void Down(Vec2 world) { Input::PostPointerDown(Screen::ToPixels(world)); }
    static void Up(Vec2 world) {
        Input::PostPointerUp(Screen::ToPixels(world));
        Step();
    }
    static void Tap(Vec2 world = Vec2(0)) {
        // No frame passes between the two, so the press and the release arrive together.
        Down(world);
        Up(world);
    }
    static void Drag(Vec2 from, Vec2 to) {
        Down(from);
        // The way is split over ten frames, so a control sees a movement with a speed and not one
        // jump.
        for (int i = 1; i <= 10; ++i) {
            Input::PostPointerMove(Screen::ToPixels(glm::mix(from, to, static_cast<float>(i) / 10)));
            Step();
        }
        Up(to);
    }

    Handle<Node> root;
};

TEST_F(ControlsTest, TapGoesToTheTopmostThingThatCatchesIt) {
    // Both buttons cover the middle, and the later one lies on top unless its surroundings change
    // that.
    constexpr std::string_view kBelow = R"x(<Node size="200"><Button onClick="Count(1)"/></Node>)x";
    constexpr std::string_view kAbove = R"x(<Node size="200"><Button onClick="Count(2)"/></Node>)x";
    // What surrounds the later button, and who is then tapped.
    const std::pair<std::string_view, std::vector<int>> cases[] = {
        {"<Node>{0}</Node>", {2}},
        {R"(<Node><CanvasGroup alpha="0"/>{0}</Node>)", {2}},
        {R"(<Node><CanvasGroup blocksRaycasts="false"/>{0}</Node>)", {1}},
        {R"(<Node><CanvasGroup interactable="false"/>{0}</Node>)", {}},
        {R"(<Node><Canvas order="-1"/>{0}</Node>)", {1}},
        {R"(<Node scale="0">{0}</Node>)", {1}},
        {R"(<Node pos="90 90" rot="45">{0}</Node>)", {1}},
        {R"(<Node pos="60 0" size="50"><RectMask/>{0}</Node>)", {1}},
        {R"(<Node pos="60 0" size="50"><RectMask/><Node><Canvas order="1"/>{0}</Node></Node>)", {2}},
        {R"(<Node>{0}<Node size="50"><Image raycast="true"/></Node></Node>)", {}},
    };
    // A group with alpha 0 still catches taps, one that is not interactable catches them without
    // effect, and one that blocks no raycasts lets them through. Turned by 45 degrees at 90 90,
    // the button reaches 100 towards the middle, which is about 127 away. The mask spans x from 35
    // to 85 and cuts the middle off, but a Canvas inside it escapes the cut. An image that catches
    // raycasts swallows the tap.
    for (const auto& [around, tapped] : cases) {
        Build(std::string(kBelow) + Format(around, kAbove));
        Tap();
        EXPECT_EQ(Calls(), tapped) << around;
    }
}

TEST_F(ControlsTest, PressThatIsTakenAwayIsNoTap) {
    const std::function<void()> interruptions[] = {
        [&] { The<Button>().GetNode().SetAnchoredX(500); },
        [&] { The<Button>().GetNode().Destroy(); },
        [&] { The<Button>().SetInteractable(false); },
        [] { Application::SetFocus(false); },
    };
    for (const auto& interrupt : interruptions) {
        Build(R"(<Node size="200"><Button onClick="Count"/></Node>)");
        Down({0, 0});
        // The button must have received the press before it is taken away, hence a frame on either
        // side of the interruption.
        Step();
        interrupt();
        Step();
        Up({0, 0});
        EXPECT_THAT(Calls(), testing::IsEmpty());
    }
}

TEST_F(ControlsTest, DragAlwaysEndsAndItsTapComesFirst) {
    Build(R"(<Node size="400"><GestureRecorder/></Node>)");
    GestureRecorder& card = The<GestureRecorder>();
    // Ten units are too short for a drag and remain a tap. At 100 the drag begins, and the
    // release, still on the node, also counts as a tap, which comes before the end. At 500 the
    // release is outside the node, whose edge is at 200, so no tap comes.
    Drag({0, 0}, {0, 10});
    Drag({0, 0}, {0, 100});
    Drag({0, 0}, {0, 500});
    EXPECT_EQ(std::exchange(card.story, ""), "tap begin dragged-tap end begin end ");

    Down({0, 0});
    Input::PostPointerMove(Screen::ToPixels({0, 100}));
    Step();
    // Switching the node off in mid-drag ends the drag as cancelled, and the later release adds
    // nothing.
    card.GetNode().SetActive(false);
    Up({0, 100});
    EXPECT_EQ(card.story, "begin cancel ");
}

TEST_F(ControlsTest, SecondFingerCountsOnlyWithMultiTouch) {
    for (const bool multiTouch : {true, false}) {
        Build(R"(<Node size="200"><Button onClick="Count"/></Node>)");
        Input::SetMultiTouch(multiTouch);
        // This finger rests in a corner, off the button, while Tap uses the default one. Without
        // multi-touch the finger that came first keeps the second from counting.
        Input::PostPointerDown({1, 1}, 1);
        Tap();
        Input::PostPointerUp({1, 1}, 1);
        EXPECT_EQ(Calls().size(), multiTouch ? 1U : 0U);
    }
}

TEST_F(ControlsTest, TapPixelFindsTheStripThatShows) {
    // Covered spans x from -98 to 98 and the later button from -49 to 147, so a strip 49 wide is
    // left to tap, and a tap in the middle would reach the wrong button.
    Build(R"x(<Node name="Covered" size="196 272"><Button onClick="Count(1)"/></Node>
              <Node pos="49 0" size="196 272"><Button onClick="Count(2)"/></Node>)x");
    Tap(Screen::ToWorld(HitTester().TapPixel(*root->Find("Covered")).value()));
    EXPECT_THAT(Calls(), ElementsAre(1));
}

TEST_F(ControlsTest, ListScrollsPastItsControlsAndComesToRest) {
    Build(R"x(<Node size="400 600"><ScrollRect content="Rows"/><RectMask/>
        <Node name="Rows" anchor="stretch-top" pivot="0.5 1"><ListLayout spacing="20" stretch="true" fit="true"/>
          <Repeat var="i" from="0" to="4"><Node size="0 200"><Slider onValueChanged="Count(${i})"/></Node></Repeat>
        </Node></Node>)x");
    // Five rows of 200 and four gaps of 20. In a window of 600 that leaves 480 to scroll.
    EXPECT_EQ(root->Find("Rows")->Size().y, 1080);

    // The drag of 490 goes slightly past the end, and the list has to settle back on it. It starts
    // on a slider, but being upright it belongs to the list and changes no value.
    Drag({0, -200}, {0, 290});
    StepSeconds(3);
    EXPECT_NEAR(The<ScrollRect>().NormalizedPosition(), 1, 0.001);
    // At rest means that the scene no longer changes: a remainder of movement, however small,
    // would raise the revision.
    const auto revision = scene::Revision();
    Step(10);
    EXPECT_EQ(scene::Revision(), revision);

    // With 480 scrolled away, y -200 is 980 down the content, in row 4, which spans 880 to 1080.
    // The middle is at 780, in row 3. The second gesture runs mostly sideways, so it goes to the
    // slider.
    Tap({0, -200});
    Drag({-150, 0}, {150, 10});
    EXPECT_THAT(Calls(), ElementsAre(4, 3));

    Input::PostWheel(Screen::ToPixels({0, 0}), 9);
    StepSeconds(1);
    EXPECT_NEAR(The<ScrollRect>().NormalizedPosition(), 0, 0.001);
}

TEST_F(ControlsTest, PressStopsACoastingListAndTapsNothingBelow) {
    Build(R"(<Node size="400 600"><ScrollRect content="Rows"/>
        <Node name="Rows" anchor="stretch-top" pivot="0.5 1"><ListLayout fit="true"/>
          <Node size="400 5000"><Button onClick="Count"/></Node></Node></Node>)");
    Drag({0, -200}, {0, 200});
    Step(5);
    // Without a list still in motion the rest would prove nothing, so the test stops here if it
    // has come to rest.
    ASSERT_TRUE(The<ScrollRect>().IsMoving());
    // This press is used up by stopping the list. The same tap on the resting list then reaches
    // the button.
    Tap();
    EXPECT_FALSE(The<ScrollRect>().IsMoving());
    EXPECT_THAT(Calls(), testing::IsEmpty());
    Tap();
    EXPECT_EQ(Calls().size(), 1U);
}

TEST_F(ControlsTest, ListOpensWhereTheGamePutItThoughItHasJustGrown) {
    Build(kLongList);
    root->SetActive(false);
    // The larger row raises the scroll limit from 4400 to 8400, so 8000 is valid by the new size
    // but not by the old one. A list that clamped before laying out its rows would pull it back.
    root->Find("Row")->SetSize({400, 9000});
    root->Find("Rows")->SetAnchoredY(8000);
    root->SetActive(true);
    Step(5);
    EXPECT_EQ(root->Find("Rows")->AnchoredPosition().y, 8000);
}

TEST_F(ControlsTest, NestedLayoutsFollowATextWithinTheFrame) {
    Build(R"(<Node size="300 0"><ListLayout stretch="true" fit="true"/>
        <Node><ListLayout stretch="true" preferred="true" fit="true"/><Node><Text text="a" wrap="true"/></Node></Node>
        <Node size="0 500" active="false"/><Node name="Last" size="0 100" pivot="0 1"/></Node>)");
    // Last has its pivot at the top, so its negated y is the height of what comes before it. The
    // inactive node of 500 takes no room, which leaves the one line of text.
    const float oneLine = -root->Find("Last")->AnchoredPosition().y;
    EXPECT_EQ(oneLine, The<Text>().PreferredSize().y);
    The<Text>().Set("many more words than would ever fit on one short line");
    // One frame has to carry the new height from the text through the inner list to the outer one.
    Step();
    EXPECT_GT(-root->Find("Last")->AnchoredPosition().y, 2 * oneLine);

    EXPECT_THROW(InstantiateText("<Node><SizeFitter/></Node>"), AssetError);
}

TEST_F(ControlsTest, ViewThatWasHidingWhenItsScreenClosedStaysHidden) {
    Build("<Node><UIView><Hide><Fade/></Hide></UIView></Node>");
    The<UIView>().Hide();
    // Far enough for the fade to be under way but not finished when the parent is switched off.
    Step(3);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(The<UIView>().GetNode().IsActive());
}

TEST_F(ControlsTest, ViewIgnoresTapsWhileHidingAndCanBeTurnedRound) {
    Build(R"(<Node pos="0 10" size="400"><Button onClick="Count"/>
        <UIView><Show><Move from="top"/><Fade/></Show><Hide><Move to="0 -50"/><Scale to="0.9"/></Hide></UIView></Node>)");
    UIView& view = The<UIView>();
    view.Hide();
    Step(5);
    Tap();
    view.Show();
    // Showing must reach its final state even when its animation is killed halfway.
    tween::KillAll();
    StepSeconds(1);
    Tap();
    EXPECT_EQ(Calls().size(), 1U);
    EXPECT_EQ(view.GetNode().AnchoredPosition(), Vec2(0, 10));
    // The product checks two values at once: as neither exceeds 1, it is 1 when both are.
    EXPECT_EQ(view.GetNode().Scale().x * view.Group()->Alpha(), 1);

    view.Hide();
    StepSeconds(1);
    EXPECT_FALSE(view.GetNode().IsActive());
}

TEST_F(ControlsTest, ClipRunsItsEventsInOrderUntilOneStopsIt) {
    Build(R"x(<Node name="Mover"><Animator><Clip><Track of="x" keys="0:0 2:200"/><Event time="1" call="Count(2) Close"/>
        <Event time="0.5" call="Count(1)"/><Event time="1.5" call="Count(3)"/></Clip></Animator></Node>)x");
    // The step goes past all three event times, and they run by time, not in the order written.
    // Close at 1 s switches the animated node off with the root, so the third does not run and x
    // stays at 100, half of the track.
    Step(1, 5);
    EXPECT_THAT(Calls(), ElementsAre(1, 2));
    EXPECT_EQ(root->Find("Mover")->AnchoredPosition().x, 100);
}

TEST_F(ControlsTest, ClipMaySwitchItsOwnNodeOff) {
    // The clip turns off the node that plays it, which must not upset the animation while it is
    // being updated.
    Build(R"(<Node name="Flash"><Animator><Clip><Track of="active" keys="0:1 0.5:0"/></Clip></Animator></Node>)");
    StepSeconds(1);
    EXPECT_FALSE(root->Find("Flash")->IsActive());
}

TEST_F(ControlsTest, FieldEditsByCharacterAndKeepsTheBackKey) {
    Build(R"x(<Node size="400 80"><InputField label="." limit="4" onEndEdit="Count(1)"/><Text/></Node>)x");
    Tap();
    // The line break is dropped and the limit of 4 cuts off x, leaving four characters. Left moves
    // the caret before the emoji, Backspace deletes the character ahead of it, and the next text
    // goes into that gap.
    Input::PostText("añ日\n🙂x");
    for (const Key key : {Key::Left, Key::Backspace}) Input::PostKey(key);
    Input::PostText("ß");
    Input::PostKey(Key::Back);
    Step();
    EXPECT_EQ(The<InputField>().GetText(), "añß🙂");
    // The field used the key to end the edit, so the rest of the game must not see it as pressed.
    EXPECT_FALSE(Input::KeyPressed(Key::Back));
    EXPECT_THAT(Calls(), ElementsAre(1));
}

}  // namespace
}  // namespace engine
