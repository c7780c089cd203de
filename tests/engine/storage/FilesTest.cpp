/*
 * Runs the file functions against a real temporary folder and checks what ends up on disk. Tests
 * prepare the folder through data, call into files, then look at the result by content, by file
 * type or by counting log lines with TakeLog. FullDisk makes writes fail while the object lives,
 * and its argument decides what the resulting signal does, so its scope marks where the trouble
 * starts and ends. An obstacle at a path is expected to move to the same name with .bad added, and
 * data outside the folder must stay untouched.
 */
#include "engine/storage/Files.h"

#include <sys/stat.h>

#include <csignal>

#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace test {
namespace {

using namespace engine;
namespace fs = std::filesystem;
using FilesTest = EngineTest;

TEST_F(FilesTest, AFailedWriteIsLoggedAndLeavesTheOldFile) {
    const auto file = data.Write("game.json", "old");
    // The lambda's scope bounds the full disk: the result is computed while writes fail, and disk
    // is gone before the checks below use the log and the folder.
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
        // _Exit runs no destructors and no exit handlers, so nothing can tidy up, as in a sudden
        // death. The lambda captures nothing and therefore converts to the plain function pointer
        // that a signal handler has to be.
        const FullDisk disk([](int) { std::_Exit(9); });
        files::Replace(file, "a longer new text");
    };
    // The statement runs in a child process, and code 9 proves that it died in the handler. This
    // process lives on and inspects the folder the child left.
    EXPECT_EXIT(dieWriting(), testing::ExitedWithCode(9), "");
    EXPECT_EQ(data.Read("game.json"), "old");

    // Leftovers of the dead child must not block the next write. Joining a path with a name that
    // starts with a slash would normally drop the folder, yet the read through file shows that
    // this name stays inside it.
    EXPECT_TRUE(files::Replace(files::InDataFolder("/game.json"), "n"));
    EXPECT_EQ(files::Read(file), "n");
}

TEST_F(FilesTest, ReadingTellsAMissingFileFromAnUnreadableOne) {
    EXPECT_EQ(files::Read(data.Path() / "none"), std::nullopt);
    // The second argument is the largest size accepted, inclusive: five bytes pass with 5 and
    // throw with 4. A folder throws as well, because something is there, unlike the missing file
    // that gives nullopt.
    EXPECT_EQ(files::Read(data.Write("five", "12345"), 5), "12345");
    EXPECT_THROW(files::Read(data.Path() / "five", 4), FileError);
    EXPECT_THROW(files::Read(data.Path()), FileError);
}

TEST_F(FilesTest, NeitherALinkNorAPipeNorAFolderInTheDataFolderIsOpened) {
    const TempFolder elsewhere;
    const auto outside = elsewhere.Write("outside", "outside");
    const auto place = [&](std::string_view name) { return data.Path() / name; };
    // symlink_status looks at the link itself, while status would follow it and report the type of
    // its target.
    const auto isA = [&](std::string_view name, fs::file_type type) {
        return fs::symlink_status(place(name)).type() == type;
    };
    fs::create_symlink(outside, place("game.json"));
    fs::create_symlink(outside, place("events.jsonl"));
    fs::create_symlink(outside, place("late.json.tmp"));
    // Opening a pipe for writing normally blocks until a reader comes, so an append that opened
    // this one would hang.
    ASSERT_EQ(mkfifo(place("log").c_str(), 0600), 0);
    fs::create_directory(place("picture"));
    fs::create_directory(place("stuck.json.tmp"));
    fs::create_directory_symlink(elsewhere.Path(), place("logs"));

    EXPECT_THROW(files::Read(place("game.json")), FileError);
    files::Append(place("events.jsonl"), "event\n");
    files::Append(place("log"), "line\n");
    EXPECT_TRUE(files::ReplaceAlone(place("picture"), "picture"));
    // Here the obstacle sits at the temporary name. Writing through that link would overwrite the
    // file outside.
    EXPECT_TRUE(files::Replace(place("late.json"), "late"));
    EXPECT_TRUE(files::Replace(place("stuck.json"), ""));
    files::MakeFolder(place("logs"));
    files::Append(place("logs") / "today.log", "entry\n");

    EXPECT_EQ(data.Read("events.jsonl") + data.Read("log") + data.Read("picture") + data.Read("late.json"),
              "event\nline\npicturelate");
    EXPECT_TRUE(isA("events.jsonl.bad", fs::file_type::symlink));
    EXPECT_TRUE(isA("log.bad", fs::file_type::fifo));
    EXPECT_TRUE(isA("picture.bad", fs::file_type::directory));
    // stuck.json is empty and would add nothing to the joined text above, so its type is checked
    // instead.
    EXPECT_TRUE(isA("stuck.json", fs::file_type::regular) && isA("stuck.json.tmp.bad", fs::file_type::directory));
    EXPECT_TRUE(isA("logs", fs::file_type::directory) && isA("logs.bad", fs::file_type::symlink));
    EXPECT_EQ(elsewhere.Read("outside"), "outside");
    // One entry means that today.log went into a new, real logs folder and not through the link.
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(elsewhere.Path())), 1);
}

TEST_F(FilesTest, AnEarlierDamagedCopyGivesWayToTheLatest) {
    const auto place = [&](std::string_view name) { return data.Path() / name; };
    const auto isA = [&](std::string_view name, fs::file_type type) {
        return fs::symlink_status(place(name)).type() == type;
    };
    // What is in the way of each file, and what an earlier setting aside left in the way of its copy.
    fs::create_directory(place("picture"));
    data.Write("picture.bad", "an earlier picture");
    data.Write("game.json", "{");
    fs::create_directory(place("game.json.bad"));
    // A rename cannot replace a folder that has something in it, so the earlier copy must make way
    // together with its contents.
    data.Write("game.json.bad/inside", "kept from an earlier run");
    fs::create_directory(place("list.json"));
    data.Write("list.json/inside", "");
    fs::create_directory(place("list.json.bad"));
    data.Write("list.json.bad/inside", "");

    EXPECT_TRUE(files::ReplaceAlone(place("picture"), "picture"));
    files::SetAside(place("game.json"));
    EXPECT_TRUE(files::Replace(place("list.json"), "[]"));

    EXPECT_EQ(data.Read("picture"), "picture");
    EXPECT_TRUE(isA("picture.bad", fs::file_type::directory));
    EXPECT_FALSE(files::Exists(place("game.json")));
    EXPECT_EQ(data.Read("game.json.bad"), "{");
    EXPECT_EQ(data.Read("list.json"), "[]");
    EXPECT_TRUE(isA("list.json.bad", fs::file_type::directory) && files::Exists(place("list.json.bad/inside")));
    EXPECT_EQ(TakeLog("Cannot set"), 0);
}

}  // namespace
}  // namespace test
