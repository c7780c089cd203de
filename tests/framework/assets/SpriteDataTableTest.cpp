/*
 * Fills a sprite table from a folder of picture files and checks which names it then holds and at
 * what size. A second read replaces the content of the first.
 */
#include "framework/assets/SpriteDataTable.h"

#include <gmock/gmock.h>

#include "engine/render/Picture.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

using SpriteDataTableTest = test::EngineTest;
using testing::ElementsAre;

TEST_F(SpriteDataTableTest, AFolderOfPicturesTakesThePlaceOfTheTable) {
    assets.Write("Pictures/Folder/b.png", Picture(4, 6).EncodePng());
    assets.Write("Pictures/Folder/a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20"/>)");
    // The drawing of a name wins over its bitmap, as when it is loaded by name.
    assets.Write("Pictures/Folder/a.png", Picture(1, 1).EncodePng());
    // Neither another file type nor a picture in a subfolder may reach the table.
    assets.Write("Pictures/Folder/notes.txt", "no picture");
    assets.Write("Pictures/Folder/Inner/c.png", Picture(1, 1).EncodePng());

    SpriteDataTable table("SpriteTable/MultiThemeSprite");
    table.ReadData("Pictures/Folder");
    EXPECT_THAT(table.Names(), ElementsAre("a", "b"));
    // 10 by 20 is the size of the SVG; the PNG of the same name would give 1 by 1.
    EXPECT_EQ(table.Get("a").Size(), Vec2(10, 20));
    EXPECT_EQ(table.Get("b").Size(), Vec2(4, 6));
    EXPECT_EQ(table.Get("b").Name(), "b");
    EXPECT_THROW(table.Get("Back_Normal"), std::out_of_range);

    // A missing folder empties the table instead of leaving "a" and "b" in it.
    table.ReadData("Pictures/Missing");
    EXPECT_THAT(table.Names(), testing::IsEmpty());
}

}  // namespace
}  // namespace spades
