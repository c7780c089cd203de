/*
 * Follows preferences from a setter through the frame that stores them in prefs.json to the next
 * start that reads them. Restart stands for quitting and starting again. The file is read at the
 * first use after that, so tests that plant their own prefs.json write it after Restart and before
 * they call Prefs.
 */
#include "engine/storage/Prefs.h"

#include <cmath>

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace test {
namespace {

using namespace engine;
using PrefsTest = EngineTest;

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossARestart) {
    Prefs::SetInt("int", -7);
    // A float with a whole value must still be a float after the restart, which is why GetInt
    // falls back to 99 below.
    Prefs::SetFloat("whole", 2);
    Prefs::SetFloat("tenth", 0.1f);
    // JSON has no number for this, and storing it must not spoil the file for the other values.
    Prefs::SetFloat("nan", NAN);
    Prefs::SetString("text", "\"é\"\n12");
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Prefs::GetInt("int"), -7);
    EXPECT_EQ(Prefs::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Prefs::GetString("text"), "\"é\"\n12");
    EXPECT_EQ(Prefs::GetInt("whole", 99), 99);
    EXPECT_EQ(Prefs::GetString("int", "fallback"), "fallback");
    // The two are whole read as an int and int read as a text.
    EXPECT_EQ(TakeLog("another type"), 2);
    EXPECT_FALSE(Prefs::HasKey("gone"));

    Prefs::DeleteAll();
    Restart();
    EXPECT_FALSE(Prefs::HasKey("int"));
}

TEST_F(PrefsTest, OnlyAFrameThatChangedThemWritesTheFile) {
    Prefs::SetInt("a", 1);
    Step();
    // Waits for the queued write, which could otherwise put the file back after the removal. That
    // remove returns true also proves that the first frame saved.
    files::Flush();
    EXPECT_TRUE(std::filesystem::remove(data.Path() / "prefs.json"));
    Prefs::SetInt("a", 1);
    Step();
    // Setting the same value again is no change, so the file does not come back and the read finds
    // nothing.
    EXPECT_EQ(data.Read("prefs.json"), "");
}

TEST_F(PrefsTest, AFailedSaveIsReportedOnceAndMadeUpForAtTheEnd) {
    {
        const FullDisk full;
        Prefs::SetInt("a", 1);
        // Ten frames pass without room, yet the failure is logged once.
        Step(10);
    }
    EXPECT_EQ(TakeLog("Cannot write"), 1);

    // There is room again by now, so the value can still be stored on the way out.
    Restart();
    EXPECT_EQ(Prefs::GetInt("a"), 1);
}

TEST_F(PrefsTest, ABrokenFileIsSetAside) {
    // In turn: no content, a text cut short, an array instead of an object, a value of a kind that
    // preferences do not have, and an integer too large for an int. The good value of a in the
    // fourth is not rescued either.
    for (const char* broken : {"", R"({"a": 1,)", "[1]", R"({"a": 1, "b": {}})", R"({"a": 99999999999})"}) {
        Restart();
        data.Write("prefs.json", broken);
        EXPECT_FALSE(Prefs::HasKey("a")) << broken;
        EXPECT_EQ(TakeLog("set aside"), 1) << broken;
        EXPECT_EQ(data.Read("prefs.json.bad"), broken);
    }
}

// A number where a text is read, or the reverse, is named once: its default takes its place in the file.
TEST_F(PrefsTest, AValueOfAnotherTypeIsNamedOnceAndItsDefaultStoredInItsPlace) {
    Restart();
    data.Write("prefs.json", R"({"count": "x", "volume": "loud", "name": 3, "tenth": 0.1, "whole": 2})");
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        // The second read of the same run must give the same answers without another log line.
        for (int read = 0; read < 2; ++read) {
            EXPECT_EQ(Prefs::GetInt("count", 4), 4);
            EXPECT_EQ(Prefs::GetFloat("volume", 0.5f), 0.5f);
            EXPECT_EQ(Prefs::GetString("name", "me"), "me");
            EXPECT_EQ(Prefs::GetInt("tenth", 7), 7);
            // A whole number serves as a float without complaint, whereas 0.1 cannot serve as an
            // int and gives way to 7. The missing key returns its default too, but is not stored,
            // as the text below shows.
            EXPECT_EQ(Prefs::GetFloat("whole"), 2.f);
            EXPECT_EQ(Prefs::GetInt("missing", 5), 5);
        }
        for (const char* key : {"count", "volume", "name", "tenth"}) {
            EXPECT_EQ(TakeLog(std::string("prefs.json: ") + key + " holds a value of another type"), start == 1 ? 1 : 0)
                << key;
        }
        // Stored by the frame, as any change is.
        Step();
        // Parsing and writing again removes differences of layout, so that content alone is
        // compared.
        EXPECT_EQ(Json::Parse(data.Read("prefs.json")).Write(),
                  R"({"count":4,"name":"me","tenth":7,"volume":0.5,"whole":2})");
        Restart();
    }
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "prefs.json.bad"));
}

}  // namespace
}  // namespace test
