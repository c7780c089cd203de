/*
 * Plays one round in the AITest scene by key presses and checks it through the texts the scene
 * shows. The fixture loads the scene, Press gives each key a step of its own, and the readers look
 * up a text by widget name and seat.
 */
#include "app/BuildInfo.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

class HarnessTest : public test::EngineTest {
protected:
    HarnessTest() {
        resources::AddFolder(spades::SourceFolder() / "tools/ai/assets");
        scene::Load("AITest");
        Step();
    }

    static void Press(Key key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Input::PostKey(key);
            Step();
        }
    }
    static std::string TextOf(std::string_view widget, int seat) {
        return scene::Root().Find(Format("{0}{1}", widget, seat))->Get<Text>()->Get();
    }
    static int TricksTaken() {
        int tricks = 0;
        for (int seat = 0; seat < 4; ++seat) tricks += ParseInt(Words(TextOf("Gain", seat)).back()).value();
        return tricks;
    }
};

TEST_F(HarnessTest, SpacePlaysTheRoundOutAndReturnDealsAgain) {
    constexpr std::string_view kEmptyHand = "HEARTS: \nCLUBS: \nDIAMONDS: \nSPADES: \n";
    // Four presses lay a full trick that is not yet counted; the fifth collects it and clears the
    // output.
    Press(Key::Space, 4);
    EXPECT_NE(TextOf("Output", 3), "");
    EXPECT_EQ(TricksTaken(), 0);
    Press(Key::Space);
    EXPECT_EQ(TextOf("Output", 3), "");
    EXPECT_EQ(TricksTaken(), 1);

    // One trick more than there are.
    Press(Key::Space, 13 * 5);
    // Presses for fourteen tricks have gone in, yet the count stays at 13, and 13 tricks of four
    // cards give the 52 log lines below.
    EXPECT_EQ(TricksTaken(), 13);
    EXPECT_EQ(TextOf("Cards", 0), kEmptyHand);
    EXPECT_EQ(TakeLog("[AIExp] AI出来结果："), 52);

    Press(Key::Enter);
    EXPECT_EQ(TricksTaken(), 0);
    EXPECT_NE(TextOf("Cards", 0), kEmptyHand);
}

}  // namespace
