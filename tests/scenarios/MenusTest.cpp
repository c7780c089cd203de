/*
 * Goes through the menus as a player would and checks that they close properly, that settings and
 * rules take effect and are stored when they should, and that changing the mode leaves a clean
 * table. Helpers open a screen, pick a mode, take a checked picture and confirm that nothing is
 * left over the table. Several tests kill and restart the program to tell what was stored from
 * what was merely shown. Rules are read from two places: those stored for the next game and those
 * of the game being played.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "core/cards/CardController.h"
#include "core/cards/PlayerInfo.h"
#include "core/rules/GameConst.h"
#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Prefs.h"
#include "framework/l10n/LanguageService.h"
#include "framework/storage/VersionManager.h"
#include "platform/Platform.h"
#include "screens/menus/SettingModule.h"
#include "screens/table/GameModule.h"
#include "services/ads/ADClient.h"
#include "services/experiments/BannerStrategy.h"
#include "support/TableTest.h"

namespace {

using namespace spades;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MenusTest : public test::TableTest {
protected:
    void Open(const char* button, const char* screen) {
        Tap(button);
        AwaitShown(screen);
        // Lets the opening animation finish, so that the next tap meets the button where it will
        // stay.
        StepSeconds(0.5f);
    }

    // The mode slider's thirds are in the order of GameMode.
    void PickMode(GameMode mode) {
        // Mode values 0, 1 and 2 give x = 240, 540 and 840.
        const float third = static_cast<float>(mode) - 1;
        Game().Tap({540 + third * 300, AwaitTappable("GameModeModule/Mode#").y});
    }

    // After a menu closes, nothing may remain on the back stack, the table must no longer count as
    // covered, and its settings button must be within reach of a tap.
    void ExpectTableFree() {
        StepSeconds(0.6f);
        EXPECT_THAT(BackStack(), IsEmpty());
        EXPECT_FALSE(BannerStrategy::FindGameModule()->isLookingOther);
        EXPECT_TRUE(IsTappable("SettingBtn#"));
    }

    void Look(const std::string& name) {
        StepSeconds(0.6f);
        Shot(name);
        EXPECT_THAT(OverflowingTexts(), IsEmpty()) << name;
    }
};

// Runs four times, with and without the new banner and with and without screen insets.
class MenuLayoutTest : public MenusTest, public testing::WithParamInterface<std::tuple<bool, bool>> {};
INSTANTIATE_TEST_SUITE_P(NewBannerAndInsets, MenuLayoutTest, testing::Combine(testing::Bool(), testing::Bool()));

TEST_P(MenuLayoutTest, EveryScreenClosesByItsButtonAndByTheBackKey) {
    const auto [newBanner, insets] = GetParam();
    // Keeps the pictures of the four runs apart: the new banner without insets adds nothing, the
    // old one with insets adds "-plain-insets".
    const std::string variant = Format("{0}{1}", newBanner ? "" : "-plain", insets ? "-insets" : "");
    options.insetTop = insets ? 110 : 0;
    options.insetBottom = insets ? 50 : 0;
    StartGame({.newBanner = newBanner});
    AwaitBidBoard();
    // Each entry holds the row to tap in the settings, the screen it opens and the button that
    // closes it.
    const std::array<std::array<const char*, 3>, 4> pages{{{"Introduction#", "RuleIntroductionModule", "BackBtn#"},
                                                           {"Rules#", "BasicRulesModule", "BackBtn#"},
                                                           {"Terminology#", "TerminologyModule", "BackBtn#"},
                                                           {"Language#", "LanguageModule", "CloseBtn#"}}};
    for (const bool byKey : {false, true}) {
        // Takes the picture while the screen is open, then closes it by the means of this pass:
        // first its own button, then the Back key.
        const auto close = [&](const char* screen, const char* button) {
            Look(screen + variant);
            byKey ? Back() : Tap(Format("{0}/{1}", screen, button));
            AwaitGone(screen);
        };
        Open("SettingBtn#", "SettingModule");
        EXPECT_EQ(IsShown("Profile#"), newBanner);
        for (const auto& [row, screen, button] : pages) {
            Open(row, screen);
            close(screen, button);
            // Closing a page must lead back to the settings, not all the way to the table.
            EXPECT_THAT(BackStack(), ElementsAre("SettingModule"));
        }
        close("SettingModule", "DoneBtn#");
        ExpectTableFree();

        Open("GameModeButton#", "GameModeModule");
        close("GameModeModule", "BackBtn#");
        ExpectTableFree();
    }
    // After all the opening and closing the game must still accept a bid and come round to the
    // user's turn.
    Bid();
    AwaitTurn();
}

TEST_F(MenusTest, SettingsActAtOnceAndSurviveARestart) {
    // Begins at normal speed, so that one press of Speed# has to lead to Quick.
    StartGame({.quickGame = false});
    AwaitBidBoard();
    Open("SettingBtn#", "SettingModule");
    for (const char* setting : {"Speed#", "Sound#", "Vibration#", "ShowSuit#"}) Tap(setting);
    EXPECT_EQ(TextOf("OptionText_Speed#"), "Quick");
    EXPECT_EQ(Time::Scale(), 3);
    EXPECT_EQ(Audio::Volume(), 0);
    Back();

    // A kill gives the game no chance to save on the way out, so the settings must have been
    // stored when they were tapped.
    RestartAfterKill();
    AwaitBidBoard();
    EXPECT_EQ(Time::Scale(), 3);
    EXPECT_EQ(Audio::Volume(), 0);
    Open("SettingBtn#", "SettingModule");
    EXPECT_EQ(TextOf("OptionText_Vibration#"), "Off");
    EXPECT_EQ(TextOf("OptionText_ShowSuit#"), "On");
}

// Without the publisher's addresses the game's own privacy page opens, and the mail waits for the user to address it.
TEST_F(MenusTest, EveryMailButtonAndThePrivacyRowWorkWithOrWithoutAddresses) {
    StartGame();
    Open("SettingBtn#", "SettingModule");
    // Presses the mail button of the settings and of two reading pages and expects one mail from
    // each. Taking the events removes them, so a second call sees only its own mails.
    const auto sendFromEveryScreen = [this] {
        Tap("Support#");
        Step(5);
        for (const char* screen : {"BasicRulesModule", "TerminologyModule"}) {
            // The conversion to std::string makes this compare the text, where two plain character
            // pointers would compare addresses.
            Open(screen == std::string("BasicRulesModule") ? "Rules#" : "Terminology#", screen);
            Tap(Format("{0}/EmailBtn#", screen));
            Step(5);
            Back();
            StepSeconds(0.5f);
        }
        std::vector<drive::GameEvent> mails = TakeEvents("mail");
        EXPECT_EQ(mails.size(), 3u);
        return mails;
    };

    Tap("Privacy#");
    const std::vector<std::string> opened = TakeNames("open");
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_TRUE(opened[0].starts_with("file:///") && opened[0].ends_with("/Pages/Privacy.html")) << opened[0];
    // Cuts off the scheme and its two slashes but keeps the third, which begins the absolute path.
    std::ifstream file(opened[0].substr(std::string_view("file://").size()));
    const std::string page{std::istreambuf_iterator<char>(file), {}};
    EXPECT_THAT(page, HasSubstr("Nothing leaves your computer."));
    EXPECT_THAT(page, HasSubstr("~/.local/share/spades"));
    for (const drive::GameEvent& mail : sendFromEveryScreen()) {
        EXPECT_EQ(mail.name, "Support (Spades)");
        EXPECT_EQ(mail.details.at("to"), "");
        EXPECT_THAT(mail.details.at("body"), HasSubstr("\nApp Version:2.0.0\n"));
        EXPECT_TRUE(std::filesystem::is_regular_file(mail.details.at("attachment")));
    }

    // Set while the game is running, so the addresses must be looked up at each press and not once
    // at the start.
    platform::Platform::Get().deployment.Set("privacyUrl", "https://example.org/privacy");
    platform::Platform::Get().deployment.Set("supportAddress", "help@example.org");
    Tap("Privacy#");
    EXPECT_THAT(TakeNames("open"), ElementsAre("https://example.org/privacy"));
    for (const drive::GameEvent& mail : sendFromEveryScreen()) EXPECT_EQ(mail.details.at("to"), "help@example.org");
}

TEST_F(MenusTest, ALanguageCountsOnlyOnceItIsSaved) {
    StartGame();
    Open("SettingBtn#", "SettingModule");
    Open("Language#", "LanguageModule");
    // Going back to the language in use leaves nothing to save, so the save button must not close
    // the page.
    Tap("Language1");
    Tap("Language0");
    Tap("SaveBtn#");
    EXPECT_THAT(BackStack(), ElementsAre("SettingModule", "LanguageModule"));
    // A choice that is left with Back must be dropped, which the reopened page shows below.
    Tap("Language1");
    Back();

    Open("Language#", "LanguageModule");
    EXPECT_FALSE(IsShown("Pending"));
    EXPECT_TRUE(IsShown("Language0/Current"));
    Tap("Language1");
    Tap("SaveBtn#");
    EXPECT_THAT(BackStack(), ElementsAre("SettingModule"));
    EXPECT_TRUE(LanguageService::Instance().IsLanguage(LanguageType::DE));
    EXPECT_EQ(TextOf("OptionText_Speed#"), Tr("Quick"));
}

TEST_F(MenusTest, AReadingPageReopensAtItsTop) {
    StartGame();
    Open("SettingBtn#", "SettingModule");
    Open("Introduction#", "RuleIntroductionModule");
    for (const char* name : {"Introduction-2", "Introduction-3"}) {
        // Moves the panel directly by 1300 for each picture, 2600 in all. The check for more than
        // 2000 makes sure that the page really was far from its top before it is closed.
        Find("RuleContentPanel#")->SetAnchoredY(Find("RuleContentPanel#")->AnchoredPosition().y + 1300);
        Look(name);
    }
    EXPECT_GT(Find("RuleContentPanel#")->AnchoredPosition().y, 2000);
    Back();
    Open("Introduction#", "RuleIntroductionModule");
    EXPECT_EQ(Find("RuleContentPanel#")->AnchoredPosition().y, 0);
}

TEST_F(MenusTest, ChangedRulesWaitForTheNextGameAndLockedOnesStay) {
    options.insetTop = 110;
    options.insetBottom = 50;
    // The start is split into its steps because the first version must be stored after the preset
    // and before the game runs.
    Preset({});
    EditPrefs([] { VersionManager::SetFirstLoginVersion(10599); });
    Start();
    AwaitBidBoard();
    Open("GameModeButton#", "GameModeModule");
    Tap("RulerInfoBtn#");
    EXPECT_FALSE(IsShown("RulerInfoLight#"));
    Tap("GameModeModule/BlindNil#");
    Look("GameMode-explained");
    const float bannerAndInset = ADClient::Instance()->UIBannerAdHeight() + 50;
    // What is left of the 1920 high screen once the top inset of 110, the banner and the bottom
    // inset of 50 are taken off, with 1 allowed for rounding. The explanations make the panel
    // taller, so this is checked while they are shown.
    EXPECT_LE(Find("GameModeModule/Ground")->WorldRect().height, 1920 - 110 - bannerAndInset + 1);
    Tap("RulerInfoBtn#");

    PickMode(GameMode::Solo);
    EXPECT_EQ(TextOf("OptionText_Goal#"), "120/-50");
    EXPECT_TRUE(IsShown("LockImage_2Goal#"));
    PickMode(GameMode::Comp);
    // Tapping a lock must only bring up the bubble, leaving the fixed rule as it was.
    Tap("LockImage_2BlindNil#");
    Look("GameMode-locked");
    EXPECT_EQ(Find("UnlockTipBg#")->Scale().x, 1);
    EXPECT_TRUE(GameConst::GetCanBlindNil(GameMode::Comp));

    // Leaving with a changed rule brings up a notice first, and the game on the table must still
    // go by its old rules.
    Tap("GameModeModule/BackBtn#");
    Look("RuleAttentionModule");
    Tap("RuleAttentionModule/ContinueBtn#");
    ExpectTableFree();
    EXPECT_FALSE(GameConstThisGame::GetCanBlindNil());

    Open("GameModeButton#", "GameModeModule");
    Tap("PlayBtn#");
    // The question proves that the new game has taken up the blind nil rule.
    AwaitShown("IfBlindNil#");
}

// The bubble must leave the rule it explains in sight: the row's name and its fixed option.
TEST_F(MenusTest, TheLockBubbleSitsBesideTheLockedRow) {
    StartGame({});
    AwaitBidBoard();
    Open("GameModeButton#", "GameModeModule");
    const std::array<std::pair<GameMode, const char*>, 6> locked{{{GameMode::Solo, "Goal"},
                                                                  {GameMode::Comp, "Goal"},
                                                                  {GameMode::Comp, "AILevel"},
                                                                  {GameMode::Comp, "BlindNil"},
                                                                  {GameMode::Comp, "NilBonus"},
                                                                  {GameMode::Comp, "BagPenalty"}}};
    const engine::Rect screen{0, 0, 1080, 1920};
    for (const auto& [mode, rule] : locked) {
        SCOPED_TRACE(Format("{0} in mode {1}", rule, static_cast<int>(mode)));
        PickMode(mode);
        // The lock lies on one of the row's two options, depending on which is fixed, so the one
        // that is shown gets the tap.
        Tap(Format("GameModeModule/{0}Row/LockImage_{1}{0}#", rule, IsShown(Format("LockImage_1{0}#", rule)) ? 1 : 2));
        StepSeconds(0.6f);
        const drive::NodeInfo bubble = Seen("UnlockTipBg#");
        const engine::Rect row = Seen(Format("GameModeModule/{0}Row", rule)).rect;
        // A rectangle that equals its own intersection with the screen lies wholly inside it.
        EXPECT_EQ(bubble.rect.Intersection(screen), bubble.rect);
        // Clear of the row, its name included, but next to it, above or below, and no wider.
        EXPECT_TRUE(bubble.rect.Intersection(row).IsEmpty());
        // One of the two differences is negative, depending on the side the bubble is on, and the
        // larger is the real distance. For a row from 500 to 600 and a bubble from 610 to 690 they
        // are -190 and 10, so the gap is 10.
        const float gap = std::max(row.y - (bubble.rect.y + bubble.rect.height), bubble.rect.y - (row.y + row.height));
        EXPECT_LT(gap, row.height / 4);
        EXPECT_GE(bubble.rect.x, row.x);
        EXPECT_LE(bubble.rect.x + bubble.rect.width, row.x + row.width);
        EXPECT_FALSE(Seen("UnlockTipBg#/Label").overflow);
        // The bubble must go away by itself, without another tap.
        StepSeconds(3.5f);
        EXPECT_EQ(Find("UnlockTipBg#")->Scale().x, 0);
    }
}

// The change is stored at once, for the next game: the game in progress plays to the end by its own rules.
TEST_F(MenusTest, AChangedRuleHoldsWhenTheProgramEndsBeforeTheNextGame) {
    // 400 points are past the goal of 250 that this game began with but short of the 500 chosen
    // below, so the end of the round shows which goal was used.
    StartGame({.rules = {{}}, .totals = SideTotals{{{.points = 400}}}});
    Bid();
    PlayTurns(2);
    Open("GameModeButton#", "GameModeModule");
    Tap("GameModeModule/Goal#");
    EXPECT_TRUE(GameConst::GetBigGoal(GameMode::Part));
    RestartAfterKill();

    AwaitTurn();
    EXPECT_TRUE(GameConst::GetBigGoal(GameMode::Part));
    EXPECT_FALSE(GameConstThisGame::GetBigGoal(GameMode::Part));
    EXPECT_EQ(GameConstThisGame::Goal(), 250);
    // The panel still tells the pending rule from the one played by.
    Open("GameModeButton#", "GameModeModule");
    Look("GameMode-pending");
    Tap("GameModeModule/BackBtn#");
    Tap("RuleAttentionModule/ContinueBtn#");
    ExpectTableFree();
    PlayOutRound();
    AwaitScoreBoard();
    ASSERT_TRUE(Rules().RoundEnd()) << "the game did not end at its goal";
    CloseScoreBoard();
    // The next game begins once the board is closed, and with it the stored goal takes effect.
    EXPECT_EQ(GameConstThisGame::Goal(), 500);
}

TEST_F(MenusTest, AGameInProgressIsGivenUpOnlyAfterAQuestion) {
    StartGame();
    Bid();
    PlayTurns();
    AwaitTurn();
    Open("GameModeButton#", "GameModeModule");
    PickMode(GameMode::Solo);
    Tap("PlayBtn#");
    Look("NewGameModule");
    // Declining the question must leave the game and its mode as they were, and the play goes on.
    Back();
    ExpectTableFree();
    EXPECT_EQ(GameConstThisGame::Get().gameMode, GameMode::Part);
    PlayTurns();

    // Ended between the answer and the deal, the old round is not resumed under the new mode.
    Open("GameModeButton#", "GameModeModule");
    PickMode(GameMode::Solo);
    Tap("PlayBtn#");
    Tap("NewGameModule/ContinueBtn#");
    RestartAfterKill();
    AwaitBidBoard();
    EXPECT_EQ(GameConstThisGame::Get().gameMode, GameMode::Solo);
}

TEST_F(MenusTest, AModeChangeAtAnyMomentStartsACleanGame) {
    // Starts with points on both sides, so that a total carried over into a new game would show.
    StartGame({.totals = SideTotals{{{3, 120}, {1, 90}}}});
    for (int attempt = 0; attempt < 18; ++attempt) {
        SCOPED_TRACE(attempt);
        // In turn: during the deal, during the bidding, and with a trick under way.
        if (attempt % 3 > 0) Bid();
        if (attempt % 3 > 1) PlayTurns(2);
        // Moves the interruption 4 frames further with each attempt, from 0 up to 68.
        Step(attempt * 4);
        // The division shifts the modes by one after every three attempts: 0, 1, 2, then 1, 2, 0,
        // then 2, 0, 1. Each of the three moments thus meets every mode, and no two attempts in a
        // row ask for the same one.
        const GameMode mode = kGameModes.at((attempt + attempt / 3) % 3);
        // Asked again and again, this presses whichever button can be reached, beginning with what
        // lies on top: an advert, the question, the play button, then the button on the table. It
        // is done when the old deal no longer counts as given.
        const auto asked = [&] {
            if (IsTappable("AdvertClose")) Tap("AdvertClose");
            if (IsTappable("NewGameModule/ContinueBtn#")) {
                Tap("NewGameModule/ContinueBtn#");
            } else if (IsTappable("PlayBtn#")) {
                PickMode(mode);
                Tap("PlayBtn#");
            } else if (IsTappable("GameModeButton#")) {
                Tap("GameModeButton#");
            }
            return !CardController::GetInstance().alreadyGiveCard;
        };
        RunUntil(asked);
        // Waits for the new deal to be given. An advert may come up here too and has to be closed.
        RunUntil([&] {
            if (IsTappable("AdvertClose")) Tap("AdvertClose");
            return CardController::GetInstance().alreadyGiveCard;
        });
        EXPECT_EQ(GameConstThisGame::Get().gameMode, mode);
        EXPECT_EQ(Rules().totals, SideTotals{});
        EXPECT_THAT(BackStack(), IsEmpty());
        // Goes on without waiting for the bid board, because the next attempt is the one meant to
        // interrupt the deal.
        if (attempt % 3 == 2) continue;
        AwaitBidBoard();
        for (int seat = 0; seat < kSeatCount; ++seat) EXPECT_EQ(Seat(seat).HeldCards().size(), 13u);
    }
    PlayRound();
}

// On the 1920 high screen the panel must shrink, and further when the last argument is true. At
// 2400 it fits and stays at exactly 1, never larger.
TEST(SettingPanelTest, ShrinksOnlyWhenTheMarginsLeaveTooLittleRoom) {
    EXPECT_FLOAT_EQ(SettingModule::PanelScale(1920, 160, true), 0.838f);
    EXPECT_FLOAT_EQ(SettingModule::PanelScale(1920, 160, false), 0.89f);
    EXPECT_EQ(SettingModule::PanelScale(2400, 160, true), 1);
}

}  // namespace
