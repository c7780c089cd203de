/*
 * Starts the app under different options and checks which diagnostic files and stored settings
 * each start leaves behind. Every test goes through Boot, which loads the first scene, steps until
 * the game scene stands and then has one exception thrown inside Guarded. The tests then look at
 * the logs, the preferences and the data folder, with names and stamps expected for ten o'clock on
 * 31 January 2027.
 */
#include <gmock/gmock.h>

#include "app/GameHooks.h"
#include "app/Options.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "framework/diagnostics/LogUtility.h"
#include "services/experiments/AIStrategy.h"
#include "services/experiments/GameThemeStrategy.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

using testing::HasSubstr;

class SplashTest : public test::EngineTest {
protected:
    // A failed ASSERT in here returns from Boot only; the calling test goes on.
    void Boot(const Options& options) {
        assets.Write("Scenes/Game.xml", R"(<Scene><Node name="e"><GlobalExceptionHandler/></Node></Scene>)");
        InstallGameHooks(options);
        scene::Load("Boot");
        Step(10);
        ASSERT_EQ(scene::Name(), "Game");
        Guarded([] { throw std::runtime_error("boom"); });
        TakeLog("boom");
    }

    static constexpr const char* kRunLog = "2027_01_31_10_00_00.log";
};

TEST_F(SplashTest, APlayersStartWritesNoDiagnosticFiles) {
    Boot({});
    EXPECT_EQ(TakeLog("CurrentLanguage : English!!!!!!"), 1);
    EXPECT_EQ(Prefs::GetInt("GameThemeUserType_Spades"), 7);
    EXPECT_FALSE(Prefs::HasKey("IsNewPlayer_Spades"));
    // is_empty throws on a missing path, so the folder must exist even when nothing is written to
    // it.
    EXPECT_TRUE(std::filesystem::is_empty(data.Path() / "ExceptionLogs"));
    EXPECT_FALSE(std::filesystem::exists(data.Path() / kRunLog));
}

TEST_F(SplashTest, TestModeWritesTheConsoleAndTheExceptions) {
    Boot({.testMode = true});
    // A caught exception has lost the stack of its throw; the message tells where it was caught instead.
    const std::string record = data.Read("ExceptionLogs/2027-01-31-10.log");
    EXPECT_THAT(record, testing::StartsWith("\n[10:00:00] Source: ConsoleException\nGameThemeStrategy: False "
                                            "BannerStrategy: False_0\nMessage: boom\n"));
    EXPECT_THAT(record, testing::ContainsRegex("\nspades::.*SplashTest.*\nStackTrace:\n\n$"));
    LogError("bad");
    TakeLog("bad");
    // [^]]* cannot cross a closing bracket, so the test's name must stand in the stack trace
    // column itself.
    EXPECT_THAT(data.Read(kRunLog),
                testing::ContainsRegex("\\[ Error  \\]\t\\[ [^]]*SplashTest[^]]*\\]\t\\[ bad \\]\t\n$"));

    Log("hi");
    const std::string log = data.Read(kRunLog);
    EXPECT_THAT(log, HasSubstr("start\nBy: simulated\n2027年1月31日  10:0:0\n\n操作系统:  "));
    EXPECT_THAT(log, HasSubstr("end\n\n\n[ DATE       ]\t[ TIME     ]\t[ TYPE   ]\t[ STACK TRACE "));
    EXPECT_THAT(log, testing::EndsWith("\n[ 2027/01/31 ]\t[ 10:00:00 ]\t[ Log    ]\t[ " + std::string(125, ' ') +
                                       "]\t[ hi ]\t\n"));
    // A trace of 200 characters is cut to 124 and followed by one space, the same 125 columns that
    // the empty trace above fills with blanks.
    EXPECT_THAT(LogUtility::FormatLine("", std::string(200, 'x'), LogLevel::Log),
                HasSubstr("[ " + std::string(124, 'x') + " ]"));
}

TEST_F(SplashTest, TheSwitchesSetTheirFlagsAndStoreNothing) {
    Boot({.alternativeScreens = true, .libraryAi = true});
    AIStrategy::Init(true);
    EXPECT_TRUE(AIStrategy::Get().isNewAIUser);
    EXPECT_EQ(GameThemeStrategy::GetModuleStr("BidModule"), "BidModule_NewTheme");
    // After the restart the module name has lost its suffix, so the switch was not stored.
    Restart();
    Boot({});
    EXPECT_EQ(GameThemeStrategy::GetModuleStr("BidModule"), "BidModule");
}

}  // namespace
}  // namespace spades
