/*
 * Checks text from markup parsing to the finished mesh. Make builds a node with a Text from a
 * small snippet, and the tests then measure mesh bounds, overflow, preferred size, carets or
 * captured pixels. The bounds have their origin in the middle of the node, so a node 600 wide runs
 * from -300 to 300.
 */
#include "engine/ui/Text.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLanguage.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class TextTest : public test::EngineTest {
protected:
    static Handle<Text> Make(std::string text, std::string_view size, std::string_view fields = "") {
        const Handle<Text> made =
            InstantiateText(Format("<Node size='{0}'><Text {1}/></Node>", size, fields))->Get<Text>();
        // Set separately from the snippet, so samples with angle brackets, ampersands or quotes
        // need no escaping.
        made->Set(std::move(text));
        return made;
    }
};

TEST_F(TextTest, OnlyKnownTagsAreMarkup) {
    // Unknown tags, closing tags without an opening one and values that make no sense stay in the
    // text as they are.
    for (const std::string plain :
         {"a < b & c > d", "<u>x</u>", "</b>", "<color=nonsense>", "<size=-1>", "<", "&amp;"}) {
        EXPECT_EQ(RichText::Parse(plain).plain, plain);
    }
    // The first bracket starts no tag and is plain text. At index 2, b has the inner blue, closing
    // it brings red back for c at 3, and d at 4 has no colour.
    const RichText rich = RichText::Parse("<<color=red>a<color=#00f><b>b</b></color>c</color>d");
    EXPECT_EQ(rich.plain, "<abcd");
    EXPECT_EQ(rich.ColorAt(2), (Color{0, 0, 1}));
    EXPECT_EQ(rich.ColorAt(3), (Color{1, 0, 0}));
    EXPECT_FALSE(rich.ColorAt(4));
    // Four vertices for each of the four characters, since the tag is drawn as text here.
    EXPECT_EQ(Make("<b>x", "0", "markup='false'")->GetMesh().vertices.size(), 16u);
    EXPECT_NO_THROW(Make("bad \xff\xc3 bytes", "0")->GetMesh());
}

TEST_F(TextTest, EveryScriptSitsInTheMiddleOfALineAndWrapsWithinTheWidth) {
    for (const std::string sample :
         {"Play", "Играть", "Chơi lại", "العب", "เล่นเกม", "খেলুন", "खेलें", "开始", "プレイ", "게임", "😀"}) {
        SCOPED_TRACE(sample);
        const Handle<Text> line = Make(sample, "300 42");
        EXPECT_FALSE(line->HasMissingGlyphs());
        EXPECT_FALSE(line->Overflows());
        EXPECT_NEAR(line->GetMesh().Bounds().Center().y, 0, 7);

        // The copies are joined without spaces, so the places to break have to be found inside the
        // run. A single line fits a height of 42 above, so 96 shows that it really wrapped.
        const Handle<Text> block = Make(Join(std::vector(6, sample), ""), "200 0", "wrap='true'");
        EXPECT_FALSE(block->Overflows());
        EXPECT_LE(block->GetMesh().Bounds().width, 206);
        EXPECT_GE(block->PreferredSize().y, 96);
    }
}

TEST_F(TextTest, ShrinksToFitBeforeItBreaksAWordOrOverflows) {
    const Handle<Text> text = Make("Einstellungen", "180 200", "minSize='20' wrap='true'");
    EXPECT_FALSE(text->Overflows());
    // Nearly the full 180 shows that the size shrank no further than needed, and the height below
    // 40 that the word stayed on one line.
    EXPECT_NEAR(text->GetMesh().Bounds().width, 175, 6);
    EXPECT_LT(text->GetMesh().Bounds().height, 40);
    // Too small even for the minimum size of 20, so overflowing is all that is left.
    text->GetNode().SetSize({60, 20});
    EXPECT_TRUE(text->Overflows());
    EXPECT_TRUE(Make("Einstellungen", "180 200")->Overflows());
}

TEST_F(TextTest, StartsOnTheSideOfItsScript) {
    EXPECT_NEAR(Make("abc", "600 50", "align='start'")->GetMesh().Bounds().x, -300, 5);
    EXPECT_NEAR(Make("سلام", "600 50", "align='start'")->GetMesh().Bounds().Max().x, 300, 5);
}

TEST_F(TextTest, CaretsAndCharactersAgree) {
    for (const std::string sample : {"Zoë 黑桃\nnext", "سلام", ""}) {
        const Handle<Text> text = Make(sample, "600 200");
        // The last index is the caret behind the final character, so even the empty sample is
        // checked once. Counting is by character, as several of these take more than one byte.
        for (int index = 0; index <= CharacterCount(sample); ++index) {
            EXPECT_EQ(text->CharacterAt(text->CaretRect(index).Center()), index) << sample;
        }
    }
}

TEST_F(TextTest, TheLanguageChoosesTheFormOfAnIdeograph) {
    Screen::SetSize(270, 480);
    // This one code point is drawn differently in Japanese and Chinese. The text exists before
    // either language is set, so the change has to reach what is already on the screen.
    Make("直", "0", "size='300'");
    SetTextLanguage("ja");
    const Picture japanese = CaptureScreen();
    SetTextLanguage("zh-CN");
    EXPECT_FALSE(std::ranges::equal(japanese.Pixels(), CaptureScreen().Pixels()));
}

}  // namespace
}  // namespace engine
