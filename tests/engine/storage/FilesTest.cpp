#include "engine/storage/Files.h"

#include <csignal>

#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace test {
namespace {

using namespace engine;
using FilesTest = EngineTest;

TEST_F(FilesTest, AFailedWriteIsLoggedAndLeavesTheOldFile) {
    const auto file = data.Write("game.json", "old");
    const bool replaced = [&] {
        const FullDisk disk(SIG_IGN);
        return files::Replace(file, "a longer new text");
    }();
    EXPECT_FALSE(replaced);
    EXPECT_EQ(TakeLog("Cannot write"), 1);
    EXPECT_EQ(data.Read("game.json"), "old");
    EXPECT_FALSE(files::Exists(data.Path() / "game.json.tmp"));
}

TEST_F(FilesTest, DyingInTheMiddleOfAWriteLeavesTheOldFile) {
    const auto file = data.Write("game.json", "old");
    const auto dieWriting = [&] {
        const FullDisk disk([](int) { std::_Exit(9); });
        files::Replace(file, "a longer new text");
    };
    EXPECT_EXIT(dieWriting(), testing::ExitedWithCode(9), "");
    EXPECT_EQ(data.Read("game.json"), "old");

    EXPECT_TRUE(files::Replace(files::InDataFolder("/game.json"), "n"));
    EXPECT_EQ(files::Read(file), "n");
}

TEST_F(FilesTest, ReadingTellsAMissingFileFromAnUnreadableOne) {
    EXPECT_EQ(files::Read(data.Path() / "none"), std::nullopt);
    EXPECT_EQ(files::Read(data.Write("five", "12345"), 5), "12345");
    EXPECT_THROW(files::Read(data.Path() / "five", 4), FileError);
    EXPECT_THROW(files::Read(data.Path()), FileError);
}

}  // namespace
}  // namespace test
