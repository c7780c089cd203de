/*
 * Covers what is kept between runs: JSON records in files, the time played in a round, and the
 * version a player began with. The tests write or step their way to a state, restart where needed,
 * and read it back. Values that cannot be read lead to an empty result or a zero, while a
 * malformed version number throws.
 */
#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/storage/Prefs.h"
#include "framework/storage/FileIOTools.h"
#include "framework/storage/VersionManager.h"
#include "framework/timing/TimerManager.h"
#include "platform/Platform.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

using StoredBasicsTest = test::EngineTest;

struct Record {
    int count = 3;
    void Describe(JsonRecord& r) { r("count", count); }
};

TEST_F(StoredBasicsTest, OnlyAUsableRecordIsFoundAndABrokenOneIsKeptAside) {
    // Writes the text to "r" and loads it from there at once.
    const auto load = [&](std::string_view text) { return FileIOTools::LoadJsonInfo<Record>(data.Write("r", text)); };
    EXPECT_FALSE(load(""));
    EXPECT_EQ(TakeLog("r cannot be read: it is empty"), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(data.Path() / "r.bad"));
    // An object without the field is usable and leaves the default of 3.
    EXPECT_EQ(load("{}").value().count, 3);
    EXPECT_FALSE(load("{\"count\":"));
    EXPECT_EQ(TakeLog("Some Error On Load"), 1);
    TakeLog(".bad");
    // The later broken text has replaced the earlier, empty one.
    EXPECT_EQ(data.Read("r.bad"), "{\"count\":");

    // Setting the broken file aside has moved it away, so there is nothing left to load.
    EXPECT_FALSE(FileIOTools::LoadJsonInfo<Record>(data.Path() / "r"));
    FileIOTools::SaveJsonInfo(data.Path() / "r", Record{9});
    EXPECT_EQ(FileIOTools::LoadJsonInfo<Record>(data.Path() / "r").value().count, 9);
}

TEST_F(StoredBasicsTest, PlayTimeLeavesOutTheBackgroundAndSurvivesARestart) {
    TimerManager::Instance()->SetRoundHasSpendTime(10);
    TimerManager::Instance()->SetRecordedTime();
    EXPECT_EQ(Prefs::GetString("Key_Round_Recorded_Time"), "01/31/2027 10:00:00");
    Step(906, 0.1f);
    Application::SetFocus(false);
    // 10 + 906 * 0.1 = 100.6, read as whole seconds.
    EXPECT_EQ(TimerManager::Instance()->RoundHasSpendTime(), 100);
    Step(94, 0.1f);
    Application::SetFocus(true);
    Step(504, 0.1f);

    Restart();
    TimerManager::Instance()->OnRoundEnd();
    TimerManager::Instance()->RevertToRound();
    // 10 + 90.6 + 50.4 = 151 seconds, or 2.5 minutes. Counting the 9.4 seconds in the background
    // would give 2.7.
    EXPECT_EQ(TimerManager::Instance()->GetGameTimeStr(), "2.5");

    Prefs::SetString("Key_Round_Recorded_Time", "yesterday");
    EXPECT_EQ(TimerManager::Instance()->GetRoundHasSpendTime(), 0);
}

TEST_F(StoredBasicsTest, AReturningPlayerWithoutARecordStartedWithTheFirstVersion) {
    platform::Platform::Get().applicationVersion = "1.26.10";
    // 1 * 10000 + 26 * 100 + 10 = 12610.
    EXPECT_EQ(VersionManager::FirstLoginVersion(), 12610);
    VersionManager::SetCurrentVersion();
    // 10000 is 1.0.0 in the same form, stored in place of the running version.
    EXPECT_EQ(Prefs::GetInt("firstLoginVersion_Key_0"), 10000);
    EXPECT_EQ(Prefs::GetInt("curVersionLogin_Key_0"), 12610);
    // All three parts of a version are needed.
    EXPECT_THROW(VersionManager::ToNumber("1.2"), std::invalid_argument);
}

}  // namespace
}  // namespace spades
