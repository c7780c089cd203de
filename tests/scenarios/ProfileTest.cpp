/*
 * Drives the profile screen with taps on named nodes and compares what it displays with the stored
 * player data. Tests reach the screen through OpenProfile, which needs the bid board first, or
 * through the settings. Values read after RestartAfterKill must have survived the end of the
 * program, so they tell what was stored from what was merely displayed.
 */
#include <gmock/gmock.h>

#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "progression/profile/HeadInfoManger.h"
#include "progression/profile/PlayerAchievement.h"
#include "progression/profile/PlayerRank.h"
#include "screens/table/GameModule.h"
#include "services/experiments/BannerStrategy.h"
#include "support/TableTest.h"

namespace spades {
namespace {

using testing::ElementsAre;

class ProfileTest : public test::TableTest {
protected:
    void OpenProfile() {
        AwaitBidBoard();
        Tap("GameInfoBtn#");
        StepSeconds(1.5f);
    }

    void Rename(const std::string& name) {
        Tap("RankModule/Rename");
        // Twenty presses empty the field only while the old name has at most twenty characters;
        // the longest name used here has fifteen.
        for (int i = 0; i < 20; ++i) Game().PressKey(Key::Backspace);
        if (!name.empty()) Game().Type(name);
        Game().PressKey(Key::Enter);
    }

    static bool Shows(std::string_view node, int avatar) {
        return Find(node)->Get<Image>()->GetSprite() == BannerStrategy::FindGameModule()->GetHeadSprite(avatar);
    }
};

TEST_F(ProfileTest, ShowsLevelRankAndEachModesStatistics) {
    Preset({.newBanner = false});
    EditPrefs([] {
        // The 21 points are a total over all levels. Level 1 takes 10 of them, so level 2 shows
        // the other 11 of its 22.
        PlayerRank::Get() = {.name = "Robin", .lelvel = 2, .nowExp = 21, .rank = 9, .stars = 2};
        PlayerRank::RankSave();
        PlayerAchievement::GetInstance().Of(GameMode::Part) = {
            .lastFiveGames = "LW", .totalGamesCounts = 2, .winGamesCounts = 1, .totalRoundsCounts = 11, .bidsMeets = 4};
        PlayerAchievement::GetInstance().Save(GameMode::Part);
    });
    Start();
    OpenProfile();
    EXPECT_EQ(TextOf("RankModule/LV#"), "LV 2");
    EXPECT_EQ(TextOf("ExpPercent#"), "11/22");
    EXPECT_EQ(TextOf("GameWon#"), "1(50.0%)");
    EXPECT_TRUE(IsShown("TeamBidsMet#"));
    EXPECT_THAT(OverflowingTexts(), ElementsAre());
    Shot("profile");

    // The mode behind this button has no finished games here, so the share won is a dash instead
    // of a percentage.
    Tap("SUnButton#");
    EXPECT_EQ(TextOf("GameWon#"), "-");
    EXPECT_FALSE(IsShown("TeamBidsMet#"));

    // The second visit finds out whether reopening adds another child to RankPos# beside the
    // first.
    for (int visit = 0; visit < 2; ++visit) {
        Tap("RankButton#");
        StepSeconds(1.5f);
        EXPECT_EQ(Find("RankPos#")->ChildCount(), 1);
        Shot("profile-rank");
        Tap("RankView/Close");
    }
    Back();
    AwaitGone("RankModule");
    Bid();
}

TEST_F(ProfileTest, TheNameIsStoredWholeAndShownCutByCharacters) {
    StartGame({.newBanner = false});
    OpenProfile();
    Shot("profile-new");
    Rename("<b>Åsa & 日本</b>");
    EXPECT_EQ(TextOf("NameText"), "<b>Åsa ");
    Rename("");
    // An empty entry is refused and the previous name stays.
    EXPECT_EQ(TextOf("NameText"), "<b>Åsa ");
    RestartAfterKill();
    EXPECT_EQ(PlayerRank::Get().name, "<b>Åsa & 日本</b>");
}

TEST_F(ProfileTest, AnAvatarIsUnlockedByAVideoWatchedOutAndOutlastsARestart) {
    StartGame({.newBanner = false});
    OpenProfile();
    Tap("HeadButton");
    StepSeconds(1.5f);
    Shot("profile-avatars");
    Tap("Avatar10/Video");
    // Closing the advert early must not unlock the avatar, so the tap on its cover leaves item 0
    // chosen.
    Tap("AdvertVideo/AdvertClose");
    Tap("Avatar10/Cover");
    EXPECT_EQ(HeadInfoManger::CurItemIndex(), 0);

    StepSeconds(10);
    Tap("Avatar10/Video");
    WatchVideo();
    Tap("Avatar10/Picture");
    EXPECT_TRUE(Shows("HeadIcon#", 10));

    RestartAfterKill();
    OpenProfile();
    EXPECT_EQ(PlayerController::GetInstance().aiHeadToken[kUserSeat], 10);
    Tap("HeadButton");
    AwaitShown("Avatars");
    EXPECT_EQ(Find("Avatars")->Child(6)->Name(), "Avatar10");
    EXPECT_EQ(Find("Avatars")->Child(7)->Name(), "Avatar3");
    EXPECT_FALSE(IsShown("Avatar10/Cover"));
}

TEST_F(ProfileTest, OpenedFromTheSettingsItHandsThemTheAvatarAndLeavesTheTableCovered) {
    StartGame();
    AwaitBidBoard();
    Tap("SettingBtn#");
    Tap("SettingModule/Profile#");
    Tap("HeadButton");
    Tap("Avatar4/Picture");
    Back();
    AwaitGone("RankModule");
    EXPECT_TRUE(Shows("SettingModule/HeadImage#", 4));
    // The settings still lie over the table, so the flag has to stay set until the second Back
    // closes them.
    EXPECT_TRUE(BannerStrategy::FindGameModule()->isLookingOther);
    Back();
    Bid();
}

}  // namespace
}  // namespace spades
