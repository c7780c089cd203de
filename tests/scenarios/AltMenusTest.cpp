/*
 * Walks through the settings, game mode, profile, title and tier screens of the alternative set
 * and checks their texts, their effect and what is stored. Rules exist twice: GameConst holds the
 * choice for games to come and GameConstThisGame the rules of the game in progress, and the tests
 * compare the two before and after a new game or a restart. The last test measures pixels of the
 * tier strip at two window sizes.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "core/rules/GameConst.h"
#include "core/rules/GameConstThisGame.h"
#include "core/scoring/FinishGameManger.h"
#include "drive/Nodes.h"
#include "engine/render/Renderer.h"
#include "progression/profile/PlayerRank.h"
#include "progression/profile/TitleManager.h"
#include "support/TableTest.h"
#include "support/WindowPicture.h"

namespace {

using namespace spades;
using testing::ElementsAre;
using testing::IsEmpty;

class AltMenusTest : public test::TableTest {
protected:
    AltMenusTest() { options.alternativeScreens = true; }

    void Look(std::string_view name) {
        // Lets the screen finish opening, so that the picture shows it at rest.
        StepSeconds(0.6f);
        Shot(name);
        EXPECT_THAT(OverflowingTexts(), IsEmpty()) << name;
    }

    void PickMode(std::string_view slider, GameMode mode) {
        // The positions lie 300 apart around the middle: mode 0 at 240, mode 1 at 540 and mode 2
        // at 840.
        Game().Tap({540 + (static_cast<float>(mode) - 1) * 300, AwaitTappable(slider).y});
    }

    void DismissNotice() {
        AwaitShown("RuleAttentionModule_NewTheme");
        // While the notice is up, the settings below it must not react.
        EXPECT_FALSE(IsTappable("SettingModule_NewTheme/CloseBtn#"));
        Back();
        AwaitGone("RuleAttentionModule_NewTheme");
    }
};

TEST_F(AltMenusTest, EveryRuleChangesForTheNextGameOfTheChosenModeOnly) {
    StartGame({.rules = {{}}});
    AwaitBidBoard();
    Tap("SettingBtn#");
    Look("alt-settings");
    Game().Wheel({540, 960}, -3);
    for (const char* rule :
         {"Goal#", "Mercy#", "AILevel#", "Background_BlindNil#", "NilBonus#", "Background_Sandbag#"}) {
        Tap(Format("AllSetting#/{0}", rule));
        DismissNotice();
    }
    // The setting shows the coming value while the game in progress keeps its limit of -100. The
    // limit of -200 holds only in the game begun further down.
    EXPECT_EQ(TextOf("OptionText_MercyRule#"), "-200");
    EXPECT_EQ(GameConstThisGame::Floor(), -100);
    Look("alt-settings-rules");

    PickMode("GameModeSlider#", GameMode::Solo);
    EXPECT_FALSE(IsShown("MercyRuleSetting#"));
    // The bonus tapped above belonged to the partner mode, so solo still has its 50.
    EXPECT_EQ(TextOf("OptionText_NilBonus#"), "50");
    Tap("NilBonus#");
    DismissNotice();
    // Back at the value of the game in progress there is nothing to point out.
    Tap("NilBonus#");
    EXPECT_THAT(BackStack(), ElementsAre("SettingModule_NewTheme"));
    Tap("CloseBtn#");

    Tap("GameModeButton#");
    Look("alt-game-mode");
    Tap("GameModeModule_NewTheme/Partner#");
    AwaitDeal();
    Restart();
    AwaitDeal();
    // Six rules were tapped and six have changed; the first entry belongs to none of them.
    EXPECT_THAT(GameConstThisGame::GetRuleArray(GameMode::Part),
                ElementsAre(false, true, true, true, true, true, true));
    EXPECT_EQ(GameConst::GetRuleArray(GameMode::Solo), RuleArray{});
    EXPECT_EQ(GameConstThisGame::Floor(), -200);
}

// The change is stored at once, for the next game: the game in progress plays to the end by its own rules.
TEST_F(AltMenusTest, AChangedRuleHoldsWhenTheProgramEndsBeforeTheNextGame) {
    // 400 points lie between the old goal of 250 and the new one of 500, so the game is due to end
    // with this round by the old rule and not yet by the new.
    StartGame({.rules = {{}}, .totals = SideTotals{{{.points = 400}}}});
    Bid();
    PlayTurns(2);
    Tap("SettingBtn#");
    Tap("AllSetting#/Goal#");
    DismissNotice();
    EXPECT_TRUE(GameConst::GetBigGoal(GameMode::Part));
    RestartAfterKill();

    AwaitTurn();
    EXPECT_TRUE(GameConst::GetBigGoal(GameMode::Part));
    EXPECT_FALSE(GameConstThisGame::GetBigGoal(GameMode::Part));
    EXPECT_EQ(GameConstThisGame::Goal(), 250);
    PlayOutRound();
    AwaitTappable("PointModule_NewTheme/NextBtn#");
    ASSERT_TRUE(FinishGameManger::Instance()->CheckGameEnd()) << "the game did not end at its goal";
    // The first tap leads from the round's board to the one for the whole game, the second to the
    // next game.
    Tap("PointModule_NewTheme/NextBtn#");
    Tap("PointModule_NewTheme/NextBtn#");
    AwaitDeal();
    EXPECT_EQ(GameConstThisGame::Goal(), 500);
}

// Without the publisher's addresses the game's own privacy page opens, and the mail waits for the user to address it.
TEST_F(AltMenusTest, ContactAndPrivacyWorkWithoutAddresses) {
    StartGame();
    Tap("SettingBtn#");
    AwaitTappable("AllSetting#/Goal#");
    Game().Wheel({540, 960}, -12);
    StepSeconds(1);
    Tap("Privacy#");
    const std::vector<std::string> opened = TakeNames("open");
    ASSERT_EQ(opened.size(), 1u);
    // The folder differs from machine to machine, so only the two ends of the address are checked.
    EXPECT_TRUE(opened[0].starts_with("file:///") && opened[0].ends_with("/Pages/Privacy.html")) << opened[0];
    Tap("Support#");
    Step(5);
    const auto mails = TakeEvents("mail");
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].details.at("to"), "");
}

TEST_F(AltMenusTest, ADragOnTheModeSwitchEitherScrollsTheSettingsOrChangesTheMode) {
    StartGame();
    Tap("SettingBtn#");
    const float y = AwaitTappable("GameModeSlider#").y;
    const std::string mode = TextOf("AllSetting#/ModeText#");
    // This drag goes 300 up and 20 across, so the switch has to leave it to the list. The one
    // further down goes 300 across and 20 down, and there the switch takes it.
    Game().Drag({200, y}, {220, y - 300});
    EXPECT_GT(Find("AllSetting#")->AnchoredPosition().y, 100);
    EXPECT_EQ(TextOf("AllSetting#/ModeText#"), mode);

    StepSeconds(3);
    Drag("GameModeSlider#", {-300, 20});
    EXPECT_NE(TextOf("AllSetting#/ModeText#"), mode);
    EXPECT_FALSE(IsShown("MercyRuleSetting#"));
}

TEST_F(AltMenusTest, SettingsAreKeptOnceTheScreenCloses) {
    StartGame({.quickGame = false});
    Tap("SettingBtn#");
    // Each tap flips one setting: sound goes off, the other three go on. The speed applies at
    // once; all four must be stored by the time the screen has closed, because the program is
    // killed next.
    for (const char* setting : {"Background_Sound#", "Background_BidTip#", "Speed#", "ShowSuit#"}) Tap(setting);
    EXPECT_EQ(Time::Scale(), 3);
    Back();
    RestartAfterKill();
    AwaitDeal();
    const GameConst& settings = GameConst::Get();
    EXPECT_TRUE(!settings.soundsOpen && settings.isBidTip && settings.quickGame && settings.showSuit);
}

TEST_F(AltMenusTest, AModeInMidGameIsStartedOnlyOnceConfirmed) {
    StartGame();
    Bid();
    PlayTurns(2);
    Tap("GameModeButton#");
    Tap("GameModeModule_NewTheme/Solo#");
    AwaitShown("NewGameModule_NewTheme");
    // Back declines the new game and leaves neither screen open, so play goes on in the partner
    // mode.
    Back();
    PlayTurns();
    EXPECT_EQ(GameConstThisGame::Get().gameMode, GameMode::Part);
    EXPECT_THAT(BackStack(), IsEmpty());
}

TEST_F(AltMenusTest, ProfileShowsTitlesUpToTheNextOneAndTheTier) {
    StartGame({.mode = GameMode::Comp});
    // With titles 0 to 3 won, number 4 is listed with its name hidden and the level it needs, and
    // number 5 is not listed.
    TitleManager::SetHasUnlockTitleIndex(3);
    TitleManager::SetShowRedPoint(true);
    PlayerRank::SetStanding({.rank = 12, .stars = 1});
    Tap("SettingBtn#");
    Tap("Profile#");
    Look("alt-profile");
    EXPECT_EQ(TextOf("RankModule_NewTheme/ModeText#"), "COMPETITION");
    PickMode("RankModule_NewTheme/Mode#", GameMode::Solo);
    EXPECT_FALSE(IsShown("TeamBidsMetItem#"));

    Tap("TitleButton#");
    Look("alt-titles");
    EXPECT_EQ(TextOf("TitleText_3#") + TextOf("TitleText_4#") + TextOf("UnlcokText_4#"), "Apprentice???LV.20");
    EXPECT_FALSE(IsShown("TitleText_5#") || TitleManager::ShowRedPoint());
    // The star is for titles won.
    const auto starred = [](int title) {
        // Looks for a star among the drawn nodes below the title's row. The brackets in the path
        // keep title 1 from matching title 10.
        return std::ranges::any_of(drive::ListNodes(), [&](const drive::NodeInfo& node) {
            return node.path.find(Format("TitleItem_ ({0})#/", title)) != std::string::npos && node.sprite &&
                   node.sprite->find("name=star") != std::string::npos;
        });
    };
    EXPECT_TRUE(starred(0) && starred(3));
    EXPECT_FALSE(starred(4));
    Tap("TitleView/Close");

    Tap("RankButton#");
    Look("alt-tiers");
    EXPECT_EQ(Find("RankContent#")->AnchoredPosition().x, -350);
    Tap("RankView/Close");
    Tap("HeadButton");
    Look("alt-avatars");
    Tap("Avatar4/Picture");
    Back();
    Back();
    EXPECT_THAT(BackStack(), IsEmpty());
}

// Also at half the usual size, where the strip's edges fall on half pixels. The parameter is the width.
class AltMenuSizeTest : public AltMenusTest, public testing::WithParamInterface<int> {
protected:
    // Worked out in whole numbers: 1080 gives a height of 1920, and 540 gives 960.
    AltMenuSizeTest() { options.size = Options::Size{GetParam(), GetParam() * 16 / 9}; }
};
INSTANTIATE_TEST_SUITE_P(Sizes, AltMenuSizeTest, testing::Values(1080, 540),
                         [](const auto& info) { return Format("{0}x{1}", info.param, info.param * 16 / 9); });

// No tile may show a hard cut at the strip's ends, and the player's own tier shows whole, clear of the fades.
TEST_P(AltMenuSizeTest, TheTierStripFadesAtItsEdgesAndShowsTheOwnTierWhole) {
    StartGame({});
    Tap("SettingBtn#");
    Tap("Profile#");
    // Each tile stands with the lowest rank of its tier, so Gold, for one, runs from 7 to 12.
    const std::array<std::pair<const char*, int>, 6> firstRanks{
        {{"Rookie#", 0}, {"Bronze#", 1}, {"Sliver#", 4}, {"Gold#", 7}, {"Platinum#", 13}, {"Diamond#", 19}}};
    for (const auto& [tile, rank] : firstRanks) {
        SCOPED_TRACE(tile);
        PlayerRank::SetStanding({.rank = rank});
        Tap("RankButton#");
        StepSeconds(0.6f);
        const engine::Rect view = Seen("RankView/Tiers").rect;
        const engine::Rect own = Seen(Format("RankContent#/{0}", tile)).rect;
        // The two are equal only if the tile lies wholly inside the view.
        EXPECT_EQ(own.Intersection(view), own);
        for (const drive::NodeInfo& node : drive::ListNodes()) {
            // A fade with no opacity covers nothing, so it may overlap the tile.
            if (node.path.find("/Tiers/Fade") != std::string::npos && node.alpha > 0) {
                EXPECT_TRUE(node.rect.Intersection(own).IsEmpty()) << node.path;
            }
        }
        // At the view's edges only the card's ground shows, as it does just above the strip: also in the columns that
        // it covers only in part, where its edges fall between pixels.
        const engine::Picture shot = engine::CaptureScreen();
        // Two rows are left out at the top and at the bottom of the view. The ground is sampled
        // ten rows higher, which is eight above the view.
        const auto top = static_cast<int>(view.y) + 2;
        const int height = static_cast<int>(view.height) - 4;
        const engine::Color32 ground = shot.At(static_cast<int>(view.x + view.width / 2), top - 10);
        // Rounded outwards, so that columns covered only by half are tested too: a view from 40.5
        // to 499.5 gives columns 40 and 499.
        const auto left = static_cast<int>(std::floor(view.x));
        const int right = static_cast<int>(std::ceil(view.x + view.width)) - 1;
        for (const int x : {left, right}) {
            EXPECT_LE(test::LargestDifference(shot.Cropped(x, top, 1, height), engine::Picture(1, height, ground)), 2)
                << "at x " << x;
        }
        Tap("RankView/Close");
    }
}

}  // namespace
