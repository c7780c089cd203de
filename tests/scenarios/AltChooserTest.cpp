/*
 * Chooses card faces, card backs and tables on the alternative chooser screen and checks that the
 * choice is shown, marked and kept over a restart. Pictures of the user's own come from a
 * temporary gallery folder or are dropped on the window, are cropped there, and end up as files in
 * the data folder. The test pictures have a different colour in each quarter, so the corners of
 * the saved file tell which part was cut out. Unusable files and a gallery that reports falsely
 * must leave the current table alone.
 */
#include <gmock/gmock.h>

#include <thread>

#include "core/rules/GameConst.h"
#include "core/rules/GameData.h"
#include "engine/render/Picture.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "framework/assets/SpriteManger.h"
#include "platform/Platform.h"
#include "platform/local/LocalGallery.h"
#include "support/TableTest.h"

namespace test {
namespace {

using namespace engine;
using namespace spades;
using testing::ElementsAre;
using testing::IsEmpty;

// The values are the numbers in the tab names, Theme0# to Theme2#, so the order matters.
enum Tab { kFaces, kBacks, kTables };

// Red and green above blue and yellow.
Picture Quarters(int width, int height) {
    constexpr Color32 kInks[2][2]{{{255, 0, 0, 255}, {0, 255, 0, 255}}, {{0, 0, 255, 255}, {255, 255, 0, 255}}};
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        // Integer division picks the quarter: at a width of 800, x gives column 0 up to 399 and
        // column 1 from 400.
        for (int x = 0; x < width; ++x) picture.At(x, y) = kInks[2 * y / height][2 * x / width];
    }
    return picture;
}

// The inks of a picture's corners, row by row.
std::string Corners(const Picture& picture) {
    std::string inks;
    for (const int y : {0, picture.Height() - 1}) {
        for (const int x : {0, picture.Width() - 1}) {
            const Color32 ink = picture.At(x, y);
            // Compared with the middle of the range, since JPEG shifts colours a little. Blue is
            // tested first, as no other ink but blue contains it. An uncropped picture reads RGBY.
            inks += ink.b > 127 ? 'B' : ink.g <= 127 ? 'R' : ink.r > 127 ? 'Y' : 'G';
        }
    }
    return inks;
}

// Reports from another thread, whatever it has left in the file.
struct CarelessGallery : platform::Gallery {
    void SelectImage(platform::CropRequest request) override { std::jthread(request.onImageSaved).join(); }
};

class AltChooserTest : public TableTest {
protected:
    AltChooserTest() {
        options.alternativeScreens = true;
        // Runs at each boot, so the gallery over the test's own folder is in place again after a
        // restart.
        beforeBoot = [this] {
            platform::Platform::Get().gallery = std::make_unique<platform::LocalGallery>(pictures.Path());
        };
    }

    void OpenChooser(Tab tab) {
        AwaitBidBoard();
        Tap("SettingBtn#");
        StepSeconds(1);
        // Drops the sounds made on the way, so a test hears only the chooser.
        TakeNames("sound");
        Tap(Format("Theme{0}#", static_cast<int>(tab)));
        StepSeconds(1);
    }

    void Confirm() {
        Tap("CropConfirm");
        AwaitGone("GalleryCanvas");
        Step(2);
    }

    // The marker hangs below the chosen tile, so the name of its parent tells the choice.
    static std::string Marked(std::string_view marker) { return Find(marker)->Parent()->Name(); }
    static Sprite PictureOf(std::string_view name) { return Find(name)->Get<Image>()->GetSprite(); }

    TempFolder pictures;
};

TEST_F(AltChooserTest, ChoicesAndAnUnlockedTableOutliveARestart) {
    // The second and third entries are unreadable. Their tables count as locked and the game still
    // starts.
    EditPrefs([] { Prefs::SetString(GameData::unlockThemeKey, "1;x;;1;1"); });
    StartGame();
    OpenChooser(kTables);
    TakeLog("unlockTheme");
    EXPECT_THAT(TakeNames("sound"), ElementsAre("OpenView"));
    EXPECT_FALSE(IsShown("CardFacePanel#"));
    EXPECT_FALSE(IsTappable("BG2#"));
    Shot("chooser-tables");
    // This table is already in use, so tapping it makes no sound.
    Tap("BG0#");
    EXPECT_THAT(TakeNames("sound"), IsEmpty());

    const Sprite firstTable = PictureOf("TableBG#");
    Tap("Lock2#");
    WatchVideo();
    Tap("BG2#");
    EXPECT_NE(PictureOf("TableBG#"), firstTable);
    EXPECT_EQ(PictureOf("TableBG#"), PictureOf("BgImage#"));

    Tap("ThemeSlider");
    Tap("CardBackItem1#");
    StepSeconds(1);
    Shot("chooser-backs");
    // The tabs share the width of the slider: a tap on its middle opened the backs, one at 200
    // opens the faces.
    Game().Tap({200, AwaitTappable("ThemeSlider").y});
    Tap("CardFaceItem2#");
    EXPECT_EQ(Find("CardFace0#")->Size(), Vec2(141.5f, 202));
    Tap("CardFaceItem0#");
    EXPECT_EQ(Find("CardFace0#")->Size(), Vec2(151, 215));
    EXPECT_THAT(OverflowingTexts(), IsEmpty());
    StepSeconds(1);
    Shot("chooser-faces");
    Back();
    EXPECT_THAT(BackStack(), ElementsAre("SettingModule_NewTheme"));

    // The program is killed, not closed, so the choices must have been stored when they were made.
    RestartAfterKill();
    OpenChooser(kTables);
    EXPECT_EQ(Marked("BGSelect#"), "BGItem2#");
    EXPECT_TRUE(IsShown("Lock1#"));
    EXPECT_FALSE(IsShown("Lock2#"));
    EXPECT_EQ(GameConst::Get().cardFaceIndex, 0);
    EXPECT_EQ(GameConst::Get().cardBackIndex, 1);
}

TEST_F(AltChooserTest, APickedTableAndADroppedCardBackAreCroppedAndKept) {
    // Neither the upper-case extension nor the subfolder may hide this picture from the gallery.
    pictures.Write("holiday/wide.PNG", Quarters(800, 400).EncodePng());
    pictures.Write("broken.jpg", "no picture");
    StartGame();
    OpenChooser(kTables);
    // Until there is a picture, the tile that adds one stands in the first column, in the place of the picture.
    const auto addsInFirstColumn = [] { return Find("CustomBgBtn")->WorldRect().x < Find("BGItem1#")->WorldRect().x; };
    EXPECT_FALSE(IsShown("BGItem3#"));
    EXPECT_TRUE(addsInFirstColumn());
    Tap("CustomBgBtn");
    AwaitShown("wide.PNG");
    EXPECT_FALSE(IsShown("broken.jpg"));
    Shot("gallery");
    Tap("wide.PNG");
    // Far past the picture's edge, where it has to stop.
    Game().Drag({20, 800}, {1060, 900});
    Shot("gallery-crop");
    Confirm();
    const Picture table = Picture::Decode(data.Read("CustomBg")).value();
    EXPECT_EQ(Vec2(table.Width(), table.Height()), Vec2(1080, 1920));
    // Scaled to a height of 1920 the picture is 3840 wide, with its colours meeting at 1920. The
    // frame of 1080 has stopped at the left end, so it holds red above blue and nothing of the
    // right half.
    EXPECT_EQ(Corners(table), "RRBB");
    EXPECT_EQ(Marked("BGSelect#"), "BGItem3#");
    EXPECT_EQ(PictureOf("TableBG#").Name(), "CustomBg");
    EXPECT_NEAR(Find("BG3#")->Size().y, 362.67f, 0.01f);
    EXPECT_FALSE(addsInFirstColumn());
    Shot("chooser-own-table");

    Tap("ThemeSlider");
    Tap("CustomCardBackBtn");
    Game().Drop(assets.Write("tall.jpg", Quarters(400, 600).EncodeJpeg()));
    Game().Wheel({540, 800}, 30);
    // After zooming in, the picture is pulled up by 1000, which leaves the frame in the lower
    // half: blue and yellow in both rows of corners.
    Game().Drag({540, 1300}, {540, 300});
    Confirm();
    EXPECT_EQ(Corners(Picture::Decode(data.Read("CustomCardBack")).value()), "BYBY");
    EXPECT_EQ(PictureOf("CustomShowBack0#").Name(), "CustomCardBack");
    StepSeconds(1);
    Shot("chooser-own-back");

    RestartAfterKill();
    AwaitBidBoard();
    EXPECT_EQ(PictureOf("TableBG#").Name(), "CustomBg");
    EXPECT_EQ(SpriteManger::GetCardBackSprite().Name(), "CustomCardBack");
    Shot("table-own-pictures");

    // The plain set has no table of the user's own, but keeps the card back.
    options.alternativeScreens = false;
    Restart();
    AwaitBidBoard();
    Tap("SettingBtn#");
    Tap("SettingModule/Theme#");
    EXPECT_TRUE(IsShown("OwnBackMark#"));
    EXPECT_FALSE(IsShown("NoOwnBack#"));
    Back();
    Back();
    PlayRound();
    // The user's own table is replaced by the last built-in one, while the card back is used as
    // before.
    EXPECT_EQ(GameConst::Get().gameThemeIndex, GameConst::kLastBuiltInTheme);
    EXPECT_EQ(SpriteManger::GetCardBackSprite().Name(), "CustomCardBack");
}

TEST_F(AltChooserTest, AnUnusableFileOrACancelChangesNothing) {
    StartGame();
    OpenChooser(kTables);
    Tap("CustomBgBtn");
    AwaitShown("GalleryEmpty");
    const auto huge = assets.Write("huge.png", "");
    std::filesystem::resize_file(huge, 100'000'000);
    for (const auto& file : {huge, assets.Write("text.png", "no picture"), assets.Path() / "missing.png"}) {
        Game().Drop(file);
        EXPECT_TRUE(IsShown("GalleryUnreadable"));
        EXPECT_EQ(TakeLog(file.filename().string()), 1) << file;
    }
    Shot("gallery-empty");
    // A good file after the bad ones shows that the gallery still accepts drops. Back then leads
    // from the crop to the gallery and from there to the chooser, with nothing saved.
    Game().Drop(assets.Write("good.png", Quarters(2, 2).EncodePng()));
    AwaitShown("CropConfirm");
    Back();
    EXPECT_TRUE(IsShown("GalleryEmpty"));
    Back();
    AwaitGone("GalleryCanvas");
    EXPECT_EQ(BackStack().back(), "ChangeThemModule_NewTheme");
    EXPECT_FALSE(files::Exists(data.Path() / "CustomBg"));

    // This gallery reports a saved picture first when there is no file and then when the file
    // holds no picture. The game has to check the file itself and keep its table.
    platform::Platform::Get().gallery = std::make_unique<CarelessGallery>();
    Tap("CustomBgBtn");
    Step(2);
    EXPECT_EQ(TakeLog("CustomBg is missing"), 1);
    data.Write("CustomBg", "no picture");
    Tap("CustomBgBtn");
    Step(2);
    EXPECT_EQ(TakeLog("CustomBg is not a picture"), 1);
    EXPECT_EQ(GameConst::Get().gameThemeIndex, 0);
}

TEST_F(AltChooserTest, DesignsOfTheOtherSetAreShownWithoutAMarker) {
    StartGame();
    GameConst::Get().cardFaceIndex = 4;
    GameConst::Get().cardBackIndex = 7;
    OpenChooser(kBacks);
    // Back 7 has no tile here, so it is shown as the current one while no tile is marked. Choosing
    // a tile brings the marker.
    EXPECT_FALSE(IsShown("CardBackSelect#"));
    EXPECT_EQ(PictureOf("CardBack0#"), SpriteManger::GetThemeSprite("Back_7"));
    Tap("CardBackItem0#");
    EXPECT_EQ(Marked("CardBackSelect#"), "CardBackItem0#");
}

}  // namespace
}  // namespace test
