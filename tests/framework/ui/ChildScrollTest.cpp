/*
 * Drags a pointer across a slider that sits in a scrolling list and checks which of the two
 * follows it. Drag feeds the positions to the input frame by frame, and the test then reads the
 * slider's value and the offset of the list's content.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "framework/ui/ChildScroll.h"
#include "framework/ui/UIManager.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

class ChildScrollTest : public test::EngineTest {
protected:
    // The members below are initialized before this body runs, so the screen already exists when
    // its module is added.
    ChildScrollTest() { UIManager::GetInstance().AddModule(screen->Get<UIModuleBase>()); }

    static void Drag(Vec2 from, Vec2 to) {
        Input::PostPointerDown(Screen::ToPixels(from));
        // Each move gets a frame of its own. From {-250, 0} to {280, 20} the first one goes to
        // {-197, 2}.
        for (int i = 1; i <= 10; ++i) {
            Step();
            Input::PostPointerMove(Screen::ToPixels(glm::mix(from, to, i / 10.f)));
        }
        Input::PostPointerUp(Screen::ToPixels(to));
        Step();
    }

    const Handle<Node> screen = InstantiateText(R"(<Node name="SettingModule" size="800 800">
        <UIModuleBase/><ChildScroll content="Content" inertia="false"/>
        <Node name="Content" anchor="stretch-top" pivot="0.5 1" size="0 2000">
          <Node name="GameModeSlider#" anchor="top" pos="0 -400" size="600 100"><ChidlSlider max="2"/></Node>
        </Node></Node>)");
    const Handle<Slider> slider = screen->GetInChildren<Slider>();
};

TEST_F(ChildScrollTest, ASidewaysDragMovesTheSliderAndAVerticalOneTheList) {
    Drag({-250, 0}, {280, 20});
    EXPECT_EQ(slider->WholeValue(), 2);
    EXPECT_EQ(screen->Find("Content")->AnchoredPosition().y, 0);

    // The value 2 is left from the first drag, so an unchanged slider still reads 2 here.
    Drag({-250, 0}, {-240, 300});
    EXPECT_EQ(slider->WholeValue(), 2);
    EXPECT_GT(screen->Find("Content")->AnchoredPosition().y, 100);
    EXPECT_TRUE(slider->IsEnabled());
}

}  // namespace
}  // namespace spades
