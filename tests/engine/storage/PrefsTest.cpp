#include "engine/storage/Prefs.h"

#include <cmath>

#include "engine/storage/Files.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace test {
namespace {

using namespace engine;
using PrefsTest = EngineTest;

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossARestart) {
    Prefs::SetInt("int", -7);
    Prefs::SetFloat("whole", 2);
    Prefs::SetFloat("tenth", 0.1f);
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
    EXPECT_FALSE(Prefs::HasKey("gone"));

    Prefs::DeleteAll();
    Restart();
    EXPECT_FALSE(Prefs::HasKey("int"));
}

TEST_F(PrefsTest, OnlyAFrameThatChangedThemWritesTheFile) {
    Prefs::SetInt("a", 1);
    Step();
    files::Flush();
    EXPECT_TRUE(std::filesystem::remove(data.Path() / "prefs.json"));
    Prefs::SetInt("a", 1);
    Step();
    EXPECT_EQ(data.Read("prefs.json"), "");
}

TEST_F(PrefsTest, AFailedSaveIsReportedOnceAndMadeUpForAtTheEnd) {
    {
        const FullDisk full;
        Prefs::SetInt("a", 1);
        Step(10);
    }
    EXPECT_EQ(TakeLog("Cannot write"), 1);

    Restart();
    EXPECT_EQ(Prefs::GetInt("a"), 1);
}

TEST_F(PrefsTest, ABrokenFileIsSetAside) {
    for (const char* broken : {"", R"({"a": 1,)", "[1]", R"({"a": 1, "b": {}})", R"({"a": 99999999999})"}) {
        Restart();
        data.Write("prefs.json", broken);
        EXPECT_FALSE(Prefs::HasKey("a")) << broken;
        EXPECT_EQ(TakeLog("set aside"), 1) << broken;
        EXPECT_EQ(data.Read("prefs.json.bad"), broken);
    }
}

}  // namespace
}  // namespace test
