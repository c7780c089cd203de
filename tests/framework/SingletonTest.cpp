/*
 * Checks two kinds of singleton: a component that makes its own node on first use or adopts one
 * already in the scene, and a plain object that lives until a restart. After a destruction the
 * tests step a frame before they look at the handles again.
 */
#include <gmock/gmock.h>

#include "framework/ReflectionTool.h"
#include "framework/SingletonMono.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

struct Manager : SingletonMono<Manager> {
    void Init() override { ++inits; }
    int inits = 0;
};

using SingletonTest = test::EngineTest;

TEST_F(SingletonTest, ADuplicateIsDestroyedWithoutSettingTheQuitGuard) {
    const Handle<Manager> manager = Manager::Instance();
    EXPECT_THAT(manager->GetNode().Name(), testing::StartsWith("(singleton) spades::"));
    const Handle<Manager> duplicate = Node::Create("other")->Add<Manager>();
    // The second component never runs Init(), so its count stays 0 while the first keeps its 1.
    EXPECT_EQ(duplicate->inits, 0);
    Step();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Manager::Instance(), manager);
    EXPECT_EQ(manager->inits, 1);
}

TEST_F(SingletonTest, FindsTheOneInTheSceneAndNeverReplacesIt) {
    const Handle<Manager> placed = Node::Create("placed")->Add<Manager>();
    EXPECT_EQ(Manager::Instance(), placed);
    placed->GetNode().Destroy();
    Step();
    // The name is not filled again: once the placed component is gone, Instance() gives an empty
    // handle and logs one message.
    EXPECT_FALSE(Manager::Instance());
    EXPECT_EQ(TakeLog("already destroyed"), 1);
}

struct Settings : Singleton<Settings> {
    static Settings& Get() { return GetInstance(); }
    void Describe(JsonRecord& r) { r("goal", goal); }
    int goal = 0;
};

TEST_F(SingletonTest, APlainOneLastsForOneRun) {
    Settings::GetInstance().goal = 250;
    // The outer parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((ReflectionTool::GetInstance().GetStaticFieldValue<int, Settings>("goal")), 250);
    Restart();
    EXPECT_EQ(Settings::GetInstance().goal, 0);
}

}  // namespace
}  // namespace spades
