/*
 * Opens the table in test mode and works its test panel as a tester would: typing number commands,
 * dragging the panel, pressing its buttons and running the effects bench. Results are read from
 * the settings, the log, the vibration record and the scene. One test checks that the panel is
 * absent in a normal start.
 */
#include <gmock/gmock.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/storage/Prefs.h"
#include "framework/diagnostics/TestSettings.h"
#include "framework/l10n/LanguageService.h"
#include "progression/profile/PlayerRank.h"
#include "screens/table/GameModule.h"
#include "services/experiments/BannerStrategy.h"
#include "support/TableTest.h"

namespace test {
namespace {

using namespace spades;
using testing::ElementsAre;

class TestPanelTest : public TableTest {
protected:
    // The option must be set before the game starts; the panel is absent from a game started
    // without it.
    void StartInTestMode() {
        options.testMode = true;
        StartGame();
        AwaitBidBoard();
    }

    // The same text field serves both buttons, and the button pressed decides how the number is
    // understood.
    void Command(std::string text, std::string_view button = "TestRun") {
        Tap("TestCommand");
        Game().Type(std::move(text));
        Tap(button);
    }
};

TEST_F(TestPanelTest, PlayersNeverSeeIt) {
    StartGame();
    EXPECT_FALSE(IsShown("TestPanel"));
}

TEST_F(TestPanelTest, NumbersAreCommandsAndAnythingElseIsIgnored) {
    StartInTestMode();
    // The last text is a number, but negative commands choose a language by their positive value,
    // as -5 chooses 5, and this one has no positive counterpart in an int.
    for (const char* text : {"five", "", "-2147483648"}) {
        Command(text);
        EXPECT_EQ(TakeLog("Not a test command"), 1) << text;
    }
    Command("100007");
    EXPECT_EQ(engine::Prefs::GetInt("Key_BannerStrategy", 0), 4);
    // Spaces around a number do not matter.
    Command(" 10086 ");
    EXPECT_TRUE(TestSettings::Get().setEndPoint);
    EXPECT_EQ(LanguageService::Instance().CurrentLanguage(), 0);

    TakeNames("vibration");
    for (const char* code : {"200", "10030", "20015", "7902"}) Command(code, "TestVibrate");
    // Four codes leave only three vibrations, and the deal time reads 15 afterwards.
    EXPECT_THAT(TakeNames("vibration"), ElementsAre("50@200", "30@200", "0@0 350@200 450@0 350@200"));
    EXPECT_EQ(TestSettings::Get().dealTime, 15);
    for (const char* figure : {"350", "450", "2"}) EXPECT_GE(TakeLog(figure), 1);

    Command("10087");
    AwaitShown("RateDialog");
    Command("-5");
    EXPECT_EQ(LanguageService::Instance().CurrentLanguage(), 5);
}

TEST_F(TestPanelTest, ItsButtonsWorkWhereverItIsDragged) {
    StartInTestMode();
    const engine::Vec2 grip(310, 160);
    Game().Drag(grip, grip + engine::Vec2(0, 500));
    StepSeconds(0.5f);
    // However far it is dragged, the panel ends at height 0, and the buttons are then tapped where
    // it came to rest.
    EXPECT_EQ(Find("TestPanel")->AnchoredPosition().y, 0);

    Tap("TestMore");
    Shot("test-panel");
    // Read beforehand because only the gain of 1000 is known, not the player's starting
    // experience.
    const int experience = PlayerRank::Get().nowExp;
    for (const char* button : {"TestDailyClick", "TestAchievementClick", "TestAddExp", "TestNil", "TestPartnerNil"}) {
        Tap(button);
    }
    EXPECT_EQ(TakeLog("ReCreate Over!"), 1);
    EXPECT_EQ(PlayerRank::Get().nowExp, experience + 1000);
    EXPECT_EQ(Seat(2).bidNumber, 0);
    Tap("TestConfetti");
    AwaitShown("RoundCompleteModule");
    StepSeconds(1);
    Tap("TestMore");
    EXPECT_FALSE(IsShown("TestNil"));
}

TEST_F(TestPanelTest, TheComputerHandListingsCanBeToggled) {
    StartInTestMode();
    const auto listed = [] {
        return std::array{IsShown("CardSuitText1#"), IsShown("CardSuitText2#"), IsShown("CardSuitText3#")};
    };
    // Two toggles must restore exactly the listing seen here.
    const auto before = listed();
    EXPECT_EQ(before, (std::array{true, true, true}));
    BannerStrategy::FindGameModule()->SetCardTextState();
    EXPECT_EQ(listed(), (std::array{false, false, false}));
    BannerStrategy::FindGameModule()->SetCardTextState();
    EXPECT_EQ(listed(), before);
}

TEST_F(TestPanelTest, TheEffectsBenchPlaysEachSideOnEachFelt) {
    StartInTestMode();
    Tap("TestMore");
    const auto living = [](const char* system) { return Find(system)->Get<ParticleSystem>()->ParticleCount(); };
    Tap("ParticleL0");
    Tap("ParticleR1");
    StepSeconds(0.2f);
    // Only the two systems whose buttons were pressed may have particles, which shows that side
    // and felt are chosen independently.
    EXPECT_GT(living("Left0"), 0);
    EXPECT_EQ(living("Left1"), 0);
    EXPECT_EQ(living("Right0"), 0);
    EXPECT_GT(living("Right1"), 0);

    // Each press moves to the next felt, so the order of this list matters. The two systems not
    // yet tried are played on the first felt.
    for (const char* motif : {"waves", "damask", "suits"}) {
        Tap("ParticleBg");
        EXPECT_THAT(*Seen("ParticleTest/Felt").sprite, testing::HasSubstr(Format("motif={0};", motif)));
        if (std::string_view(motif) == "waves") {
            Tap("ParticleL1");
            Tap("ParticleR0");
            StepSeconds(0.2f);
            Shot("effects-bench");
        }
    }
}

}  // namespace
}  // namespace test
