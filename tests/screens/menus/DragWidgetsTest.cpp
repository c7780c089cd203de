/*
 * Drives two drag widgets with posted pointer events, where a step after each press or move lets
 * the widget see it before the next one arrives.
 */
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class DragWidgetsTest : public test::EngineTest {
protected:
    static void Press(Vec2 pixel) {
        Input::PostPointerDown(pixel);
        Step();
    }
    static void MoveTo(Vec2 pixel) {
        Input::PostPointerMove(pixel);
        Step();
    }
};

TEST_F(DragWidgetsTest, TheHandleFollowsSidewaysUpToItsLimits) {
    const auto handle = InstantiateText(R"(<Node size="200 200"><UIDragX/></Node>)");
    Press({540, 960});
    // Between the limits the handle takes the pointer's x, as at 700; 1070 is held at 983 and 10
    // at 98. The pointer's y of 300 is ignored, so the handle stays at 960.
    for (const auto& [pointer, expected] : {std::pair{700.f, 700.f}, {1070, 983}, {10, 98}}) {
        MoveTo({pointer, 300});
        EXPECT_EQ(Screen::ToPixels(handle->WorldPosition()), Vec2(expected, 960));
    }
}

TEST_F(DragWidgetsTest, TheIndicatorStretchesOnlyOnALongPullAtTheTop) {
    const auto list = InstantiateText(R"(
        <Node anchor="stretch">
          <UIDragY attTop="Top" attBottom="Bottom" contentTransform="Content"/>
          <Node name="Top" scale="1 0"/><Node name="Bottom" scale="1 0"/><Node name="Content" pos="0 50"/>
        </Node>)");
    const auto stretch = [&] { return list->Find("Top")->Scale().y; };
    Press({540, 400});
    MoveTo({540, 600});
    // Moves of 200 and 300 pixels leave the scale at 0 while Content stands at 50, away from the
    // top.
    MoveTo({540, 900});
    EXPECT_EQ(stretch(), 0);

    list->Find("Content")->SetAnchoredY(0);
    for (const float y : {490.f, 500.f, 800.f}) MoveTo({540, y});
    EXPECT_FLOAT_EQ(stretch(), 0.5f);

    Input::PostPointerUp({540, 800});
    StepSeconds(1);
    EXPECT_EQ(stretch(), 0);
}

}  // namespace
}  // namespace engine
