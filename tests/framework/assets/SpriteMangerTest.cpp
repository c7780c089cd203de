/*
 * Exercises the choice of card, background and word pictures, first with the game's own tables and
 * then with damaged or custom files written by the test. Those files and the stored language must
 * be in place before SpriteManger::Init(), which reads them. Bad input shows up as a logged
 * message and a fallback, except for an unknown card name, which throws.
 */
#include <gmock/gmock.h>

#include "engine/render/Picture.h"
#include "engine/storage/Prefs.h"
#include "framework/GameHooks.h"
#include "framework/assets/LoadImageToolkit.h"
#include "framework/assets/SpriteDataTable.h"
#include "framework/assets/SpriteManger.h"
#include "framework/l10n/LanguageService.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

using SpriteMangerTest = test::EngineTest;

TEST_F(SpriteMangerTest, EveryLanguageHasItsTableAndEveryPictureItsEnglishWords) {
    const auto english = SpriteManger::ReadSprite("0_en");
    for (const std::string& name : english->Names()) EXPECT_GT(english->Get(name).Size().x, 50) << name;
    for (int language = 0; language < kLanguageCount; ++language) {
        EXPECT_NO_THROW(SpriteManger::ReLoadLanguageDic(language));
    }
}

TEST_F(SpriteMangerTest, UnknownChoicesFallBackToTheFirstDesign) {
    // Index 7 has a design of its own, while 8 ends at the same Back_Normal as 3.
    const std::pair<int, const char*> backs[]{
        {1, "Back_Christmas"}, {3, "Back_Normal"}, {7, "Back_7"}, {8, "Back_Normal"}};
    for (const auto& [index, name] : backs) {
        // The index is copied into the hook, which stays installed after the loop has ended.
        GameHooks::Get().cardBackIndex = [i = index] { return i; };
        EXPECT_EQ(SpriteManger::GetCardBackSprite().Name(), name);
    }
    EXPECT_EQ(SpriteManger::GetCardFaceSprite("s14", 7), SpriteManger::GetCardFaceSprite("s14"));
    EXPECT_NE(SpriteManger::GetCardFaceSprite("s14", 4), SpriteManger::GetCardFaceSprite("s14"));
    EXPECT_THROW(SpriteManger::GetCardFaceSprite("s15"), std::out_of_range);
}

TEST_F(SpriteMangerTest, ABrokenLanguageTableMeansEnglish) {
    assets.Write("Localization/de/Any.json", "{}");
    assets.Write("SpriteTable/1_de.xml", "<broken");
    Prefs::SetInt("Language_Spades", 1);
    SpriteManger::Init();
    EXPECT_EQ(TakeLog("1_de"), 1);
    // The fallback is also written to the preferences, so the stored 1 becomes 0.
    EXPECT_EQ(Prefs::GetInt("Language_Spades"), 0);
    EXPECT_EQ(SpriteManger::GetLanguageSprite("QUIT").Name(), "QUIT_0");
}

TEST_F(SpriteMangerTest, CustomPicturesAreCutToShapeAndAnUnreadableOneIsLeftOut) {
    data.Write("CustomCardBack", Picture(108, 300).EncodePng());
    data.Write("CustomBg", "no picture");
    SpriteManger::Init();
    EXPECT_EQ(TakeLog("is not a picture"), 1);
    EXPECT_EQ(SpriteManger::GetCustomBgSprite().Name(), "BGImage0");
    // The width of 108 is kept and the height cut from 300 to 147.
    EXPECT_EQ(SpriteManger::GetCustomCardBackSprite().Size(), Vec2(108, 147));

    // The target is 1080 / 1920 = 0.5625 as wide as it is high, so a height of 1000 keeps a width
    // of 562.5, and (1000 - 562.5) / 2 = 218.75 is cut from each side.
    EXPECT_EQ(LoadImageToolkit::CentreCrop({1000, 1000}, {1080, 1920}), (Rect{218.75f, 0, 562.5f, 1000}));
    // Too high instead of too wide: (3000 - 1920) / 2 = 540 goes from top and bottom.
    EXPECT_EQ(LoadImageToolkit::CentreCrop({1080, 3000}, {1080, 1920}), (Rect{0, 540, 1080, 1920}));
    // A target without width has no usable shape, so the whole picture is kept.
    EXPECT_EQ(LoadImageToolkit::CentreCrop({30, 20}, {0, 1920}), (Rect{0, 0, 30, 20}));
}

}  // namespace
}  // namespace spades
