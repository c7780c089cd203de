/*
 * Runs the built programs as separate processes and judges them from outside, by exit status,
 * standard error and what they leave on disk. Refusals go through ExpectRefusal, which runs a
 * command to its end, and ExpectRefusalLeaving, which also compares the folder before and after.
 * Commands are lists of words put together by Joined, with the env prefix in front because env
 * starts whatever follows it. Games that do run are steered through DriveProcess, which sends a
 * command and hands back the answer.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "app/BuildInfo.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace test {
namespace {

using testing::HasSubstr;

namespace fs = std::filesystem;

// The status matters as much as the text: a program stopped by the timeout command ends with 124,
// so one that hangs does not pass for one that refuses.
void ExpectRefusal(const std::vector<std::string>& command, const std::string& reason) {
    Process process(command);
    const int status = process.Wait();
    // The errors are looked at only after Wait, when the program has ended and can write no more.
    EXPECT_TRUE(status == 1 || status == 2) << reason << ": status " << status;
    EXPECT_THAT(process.Errors(), HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(process.Errors(), '\n'), 1) << process.Errors();
}

std::vector<fs::path> Contents(const fs::path& folder) {
    // Directory iteration has no fixed order, so without the sort two listings of an unchanged
    // folder could differ.
    std::vector<fs::path> paths(fs::recursive_directory_iterator(folder), {});
    std::ranges::sort(paths);
    return paths;
}

// A start that fails before the game runs is to make nothing: neither the data folder, nor its lock, nor a folder on
// the way to it.
void ExpectRefusalLeaving(const fs::path& folder, const std::vector<std::string>& command, const std::string& reason) {
    const std::vector<fs::path> before = Contents(folder);
    ExpectRefusal(command, reason);
    EXPECT_EQ(Contents(folder), before) << reason;
}

// The windowed game looks for a display before all else; this one shows nothing.
const std::vector<std::string> kOffscreen = {"env", "SDL_VIDEODRIVER=offscreen"};
// A test run from a desktop would hand its display down to the program. The runtime folder goes
// too, because a Wayland client without WAYLAND_DISPLAY still tries the default socket there.
const std::vector<std::string> kNoDisplay = {
    "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "-u", "XDG_RUNTIME_DIR"};

// The first list is taken by value, so a shared prefix such as kOffscreen stays as it is.
std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(Programs, BadInputEndsWithOneLineAndMakesNoDataFolder) {
    const TempFolder folder;
    // This one file serves two rows: as a deployment that is broken JSON, and as a plain file
    // beneath which no data folder can be made.
    const std::string file = folder.Write("file", "{");
    const std::string typed = folder.Write("typed.json", R"({"supportAddress": "", "strategyServer": 1})");
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--colour"}, "--colour"},
        {{"--size", "0x960"}, "0x960"},
        {{"--size", "9000x16000"}, "9000x16000"},
        {{"--size", "8192x120"}, "8192x120"},
        {{"--size", "400x200"}, "400x200"},
        {{"--screens", "other"}, "--screens"},
        {{"--clock", "2027-02-30T10:00:00"}, "2027-02-30"},
        {{"--data-dir", file + "/data"}, "cannot write to the data folder"},
        {{"--data-dir", "/proc"}, "cannot write to the data folder"},
        {{"--deployment", file}, file},
        {{"--deployment", typed}, typed + ": strategyServer: expected a text but found an integer"},
        {{"--deployment", folder.Path() / "absent.json"}, (folder.Path() / "absent.json").string() + " is missing"},
    };
    for (const char* program : {"spades", "spades-drive"}) {
        for (const auto& [options, reason] : cases) {
            // The options of the row come after this --data-dir, so the rows that bring their own
            // rely on the last one counting. The folder is two levels deep to catch a parent made
            // on the way.
            const std::vector<std::string> command =
                Joined(kOffscreen, {Process::Program(program), "--data-dir", folder.Path() / "new/data"});
            ExpectRefusalLeaving(folder.Path(), Joined(command, options), reason);
        }
    }
}

// Nor is the user's own data folder made, nor the folders on the way to it.
TEST(Programs, AStartThatFailsMakesNoDataFolderOfTheUsersOwn) {
    const TempFolder folder;
    const std::string typed = folder.Write("typed.json", R"({"strategyServer": 1})");
    const std::string spades = Process::Program("spades");
    // The data folder comes from XDG_DATA_HOME or, without it, from HOME. Both point into the
    // temporary folder, where anything made would be seen.
    const std::vector<std::string> users[] = {
        {"env", "XDG_DATA_HOME=" + (folder.Path() / "share").string()},
        {"env", "-u", "XDG_DATA_HOME", "HOME=" + (folder.Path() / "home").string()},
    };
    const std::pair<std::vector<std::string>, std::string> starts[] = {
        {Joined(kNoDisplay, {spades}), "no display"},
        {Joined(kOffscreen, {spades, "--deployment", typed}), "strategyServer"},
        {Joined(kOffscreen, {spades, "--ai", "other"}), "--ai"},
        {{"env", Process::Program("spades-drive"), "--deployment", typed}, "strategyServer"},
    };
    for (const auto& user : users) {
        // The result has one env inside another, which works because env can start env, and the
        // variables of both reach the program.
        for (const auto& [start, reason] : starts) ExpectRefusalLeaving(folder.Path(), Joined(user, start), reason);
    }
}

// Root opens whatever it likes, so as root the program is run as nobody, to whom the test's files are root's.
std::vector<std::string> AsAnotherUserThanTheFilesOwner(const std::vector<std::string>& command) {
    if (geteuid() != 0) return command;
    // Clearing the groups matters as well, since root's supplementary groups would otherwise stay
    // with the process and could still grant access.
    return Joined({"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"}, command);
}

// A lock left by another user, as after a run as root, is named with the reason, and told apart from a data folder
// that the player cannot write to.
TEST(Programs, ADataFolderThatThePlayerCannotUseIsNamedWithTheReason) {
    const TempFolder folder;
    constexpr fs::perms kReadable = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec;
    // The other user has to pass through the temporary folder to reach the two data folders, so
    // group and others may read and enter it.
    fs::permissions(folder.Path(), kReadable);
    const fs::path writable = folder.Path() / "writable";
    fs::create_directory(writable);
    // Everybody may write here, which leaves the lock file as the only obstacle in the first case.
    fs::permissions(writable, fs::perms::all);
    const fs::path lock = folder.Write("writable/.lock", "");
    fs::permissions(lock, fs::perms::none);
    const fs::path readOnly = folder.Path() / "read-only";
    fs::create_directory(readOnly);
    // The owner loses the right to write too, because without root the program runs as the owner
    // of these files.
    fs::permissions(readOnly, kReadable & ~fs::perms::owner_write);

    // Only a run as root makes the lock belong to somebody other than the player; otherwise the
    // player owns it and no owner is named.
    const std::string owner = geteuid() == 0 ? " (it belongs to root)" : "";
    const std::pair<fs::path, std::string> cases[] = {
        {writable, "cannot open the data folder's lock file " + lock.string() + ": Permission denied" + owner},
        {readOnly, "cannot write to the data folder " + readOnly.string() + ": Permission denied"},
    };
    for (const auto& [data, reason] : cases) {
        ExpectRefusalLeaving(folder.Path(),
                             AsAnotherUserThanTheFilesOwner({Process::Program("spades-drive"), "--data-dir", data}),
                             reason);
    }
}

// Beyond a quarter of the height the hand and the panels no longer fit between the insets.
TEST(Programs, TheDriverRefusesInsetsThatLeaveTheGameTooLittleOfTheScreen) {
    const TempFolder folder;
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"--insets", "5000,5000"}, "5000,5000"},
        {{"--insets", "300,181"}, "300,181"},
        {{"--size", "540x960", "--insets", "0,241"}, "0,241"},
    };
    for (const auto& [options, reason] : refused) {
        std::vector<std::string> command = {Process::Program("spades-drive"), "--data-dir", folder.Path()};
        command.insert(command.end(), options.begin(), options.end());
        ExpectRefusal(command, reason);
    }
    // A quarter of 960 is 240. The insets 140 and 100 add up to exactly that and are accepted,
    // while 241 above was one too many.
    DriveProcess game(folder.Path(), {"--size", "540x960", "--insets", "140,100"});
    EXPECT_TRUE(game.Send("quit").At("quit").AsBool());
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
}

// The answers carry the log whatever the options; standard error has it only when asked for.
TEST(Programs, TheDriverWritesTheLogOnStandardErrorOnlyWhenAsked) {
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{}, false}, {{"--verbose"}, true}, {{"--test-mode"}, true}};
    for (const auto& [options, isTold] : cases) {
        // The first row has no options, so front() may be called only on the others.
        SCOPED_TRACE(isTold ? options.front() : "no option");
        const TempFolder folder;
        DriveProcess game(folder.Path(), options);
        EXPECT_THAT(game.Send("step 60").Write(), HasSubstr("[FirebaseLog] BannerStrategy: "));
        game.Send("quit");
        EXPECT_EQ(game.Wait(), 0) << game.Errors();
        // The "error: " in front is looked for on standard error only; the answer above is checked
        // for the bare text.
        EXPECT_EQ(game.Errors().find("error: [FirebaseLog] BannerStrategy: ") != std::string::npos, isTold);
        if (!isTold) EXPECT_EQ(game.Errors(), "");
    }
}

TEST(Programs, TheGameNeedsADisplay) {
    const TempFolder folder;
    ExpectRefusalLeaving(folder.Path(),
                         Joined(kNoDisplay, {Process::Program("spades"), "--data-dir", folder.Path() / "data"}),
                         "no display");
}

// The texts are read while the splash shows, and the game's scene after it: either failing leaves nothing to play, so
// the game must end rather than stand on its splash.
TEST(Programs, AnAssetThatCannotBeReadEndsTheGameWithOneLine) {
    const std::pair<std::string, std::string> damages[] = {
        {"LocalizationConfig.json", "the game's texts cannot be read"},
        {"Scenes/Game.xml", "Scenes/Game.xml"},
    };
    for (const auto& [damaged, reason] : damages) {
        SCOPED_TRACE(damaged);
        const TempFolder folder;
        // The damage is done to an installed copy with its assets in share/spades beside bin, so
        // the checkout's own assets stay whole for the other tests.
        const std::filesystem::path install = folder.Path() / "installed";
        std::filesystem::create_directories(install / "bin");
        std::filesystem::create_directories(install / "share");
        std::filesystem::copy_file(Process::Program("spades"), install / "bin/spades");
        std::filesystem::copy(spades::SourceFolder() / "assets", install / "share/spades",
                              std::filesystem::copy_options::recursive);
        // The text is neither valid JSON nor valid XML, so it spoils either kind of file.
        folder.Write("installed/share/spades/" + damaged, "<{");
        // Without the time limit a game that stays on its splash would hold up the test for good.
        // Only the refusal is checked, as the game is already running by then and may have made
        // its data folder.
        ExpectRefusal({"env", "SDL_VIDEODRIVER=offscreen", "timeout", "60", (install / "bin/spades").string(),
                       "--data-dir", (folder.Path() / "data").string()},
                      reason);
    }
}

// A copy without its assets must say so, and not play from the checkout that built it, which a player does not have.
TEST(Programs, AnInstalledProgramWithoutItsAssetsEndsWithOneLine) {
    const TempFolder folder;
    for (const char* program : {"spades", "spades-drive"}) {
        const std::filesystem::path copy = folder.Path() / "bin" / program;
        std::filesystem::create_directories(copy.parent_path());
        // It has to be a real copy: a link would be followed back to the build, and the program
        // would then find the checkout's assets.
        std::filesystem::copy_file(Process::Program(program), copy);
        ExpectRefusalLeaving(
            folder.Path(),
            Joined(kOffscreen, {"timeout", "20", copy.string(), "--data-dir", (folder.Path() / "data").string()}),
            "the game's assets are missing: there is no folder " + (folder.Path() / "share/spades").string());
    }
}

TEST(Programs, ADataFolderServesOneInstanceAndIsFreeAfterAKill) {
    const TempFolder folder;
    DriveProcess first(folder.Path());
    // The answer to this step shows that the first game is up and holds the folder before the
    // second one tries it.
    first.Send("step 1");
    ExpectRefusal(Joined(kOffscreen, {Process::Program("spades"), "--data-dir", folder.Path()}), "in use");

    // SIGKILL leaves the program no chance to tidy up, so a lock that needed releasing by hand
    // would block the next start.
    first.Signal(SIGKILL);
    // The killed process has to be gone before the folder is tried again, or the next start could
    // still find it in use.
    first.Wait();
    DriveProcess second(folder.Path());
    EXPECT_TRUE(second.Send("quit").At("quit").AsBool());
    EXPECT_EQ(second.Wait(), 0) << second.Errors();
}

TEST(Programs, TheGameStartsOnBrokenPreferences) {
    const TempFolder folder;
    // The text breaks off after the key, as if writing it had been cut short.
    folder.Write("prefs.json", "{\"Language_Spades\": ");
    DriveProcess game(folder.Path());
    EXPECT_FALSE(game.Send("step 300").At("state").IsNull());
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    // The unreadable file is kept unchanged under another name, and a fresh one takes its place.
    EXPECT_EQ(folder.Read("prefs.json.bad"), "{\"Language_Spades\": ");
    EXPECT_THAT(folder.Read("prefs.json"), HasSubstr("Language_Spades"));
}

TEST(Programs, ARunWithTheSameSeedAndClockRepeats) {
    const auto transcript = [] {
        // Each run gets a folder of its own, so nothing saved by the first can change the second.
        const TempFolder folder;
        DriveProcess game(folder.Path());
        game.Send("step 900");
        return game.Send("nodes").Write();
    };
    // Comparing inside EXPECT_TRUE keeps a failure from printing both long transcripts.
    EXPECT_TRUE(transcript() == transcript());
}

}  // namespace
}  // namespace test
