/*
 * Tests that changes made during the life of a files::Transaction reach the folder as one. The
 * files functions see such changes at once, while the folder keeps its old state until the
 * transaction ends, and later if a write fails. The last two tests build by hand what an
 * interrupted commit leaves behind: commit.list marks with + a file to be put in place from its
 * .tmp and with - a file to be removed, and Recover finishes that work.
 */
#include "engine/storage/Files.h"

#include <fstream>
#include <set>

#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace engine {
namespace {

using TransactionTest = test::EngineTest;

TEST_F(TransactionTest, ChangesAreSeenAtOnceButReachTheFolderTogether) {
    const auto reward = data.Write("reward", "old");
    const auto debt = data.Write("debt", "owed");
    {
        // It has to be a named object: an unnamed one would end at the semicolon and group
        // nothing. The closing brace commits.
        const files::Transaction transaction;
        files::Replace(reward, "new");
        files::Remove(debt);
        EXPECT_EQ(files::Read(reward), "new");
        EXPECT_FALSE(files::Exists(debt));
        EXPECT_EQ(data.Read("reward") + data.Read("debt"), "oldowed");
    }
    EXPECT_EQ(data.Read("reward"), "new");
    // The one entry is reward, so debt is gone and no temporary file or list remains.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(data.Path())), 1);
}

TEST_F(TransactionTest, OneFailedWriteHoldsBackAllUntilThereIsRoom) {
    const auto reward = data.Write("reward", "old");
    const auto debt = data.Write("debt", "owed");
    {
        // With the signal ignored, a write past 40 bytes comes back as an error. The 41 characters
        // fail, and paid, which would fit, has to be held back with them.
        const test::FullDisk full(SIG_IGN, 40);
        {
            const files::Transaction transaction;
            files::Replace(reward, std::string(41, 'x'));
            files::Replace(debt, "paid");
        }
        // This change stands outside the transaction but may not overtake it, so debt is still in
        // the folder afterwards.
        files::Remove(debt);
    }
    EXPECT_EQ(TakeLog("Cannot write"), 2);
    EXPECT_EQ(data.Read("reward") + data.Read("debt"), "oldowed");
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(data.Path())), 2);

    // Now that there is room, a write to an unrelated file brings the withheld changes along in
    // their order: reward gets its 41 characters, and debt ends up removed.
    files::Replace(data.Path() / "other", "");
    EXPECT_EQ(data.Read("reward").size(), 41u);
    EXPECT_FALSE(std::filesystem::exists(debt));
}

// The disk lags behind the frames, the more so as each file is synced.
TEST_F(TransactionTest, ReadsAndLaterWritesFollowWhatIsNotStoredYet) {
    const auto score = data.Path() / "score";
    const auto bonus = data.Path() / "bonus";
    for (int i = 1; i <= 40; ++i) {
        {
            const files::Transaction transaction;
            files::Replace(score, std::to_string(i));
            // Even rounds create bonus and odd ones remove it, so an answer left over from the
            // round before would be wrong. Round 40 leaves it in place.
            if (i % 2 == 0) files::Replace(bonus, "yes");
            if (i % 2 == 1) files::Remove(bonus);
        }
        ASSERT_EQ(files::Read(score), std::to_string(i));
        ASSERT_EQ(files::Exists(bonus), i % 2 == 0);
        // Outside a frame, a write must still come after those before it.
        files::Replace(score, std::to_string(i) + "!");
        ASSERT_EQ(files::Read(score), std::to_string(i) + "!");
    }
    // Quitting stores what is still queued.
    Restart();
    // Reads with a plain stream, past the files functions, so a change that is merely queued
    // cannot pass for a stored one.
    const auto stored = [](const std::filesystem::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(stored(score) + stored(bonus), "40!yes");
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(data.Path())), 2);
}

TEST_F(TransactionTest, RecoveryFinishesAListedCommitAndNothingElse) {
    // A commit stopped halfway: done already has its new content and no .tmp, waiting still needs
    // its swap and gone its removal. The entry with a subfolder is not obeyed, and unlisted keeps
    // its old content despite the .tmp beside it.
    data.Write("commit.list", "+done\n+waiting\n-gone\n-inner/kept\n");
    data.Write("done", "new");
    for (const std::string name : {"waiting", "gone", "unlisted", "inner/kept"}) {
        data.Write(name, "old");
        data.Write(name + ".tmp", "new");
    }
    files::Recover();
    EXPECT_EQ(data.Read("done") + data.Read("waiting"), "newnew");
    EXPECT_EQ(data.Read("unlisted") + data.Read("inner/kept"), "oldold");
    EXPECT_FALSE(files::Exists(data.Path() / "gone") || files::Exists(data.Path() / "commit.list"));
}

TEST_F(TransactionTest, RecoveryLeavesNoTemporaryFileBehind) {
    // other has neither a file nor a .tmp, which recovery must accept without creating anything.
    data.Write("commit.list", "+done\n+other\n");
    data.Write("done.tmp", "new");
    data.Write("prefs.json", "old");
    for (const std::string name : {"prefs.json.tmp", "commit.list.tmp", "events.jsonl.tmp", "odd.tmp/inside"})
        data.Write(name, "half");
    files::Recover();
    // A folder is listed in no fixed order, and the set makes the names comparable.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) names.insert(entry.path().filename());
    // A folder is none of the game's, and may hold something of the user's.
    EXPECT_EQ(names, (std::set<std::string>{"done", "prefs.json", "odd.tmp.bad"}));
    EXPECT_EQ(data.Read("done") + data.Read("prefs.json") + data.Read("odd.tmp.bad/inside"), "newoldhalf");
}

}  // namespace
}  // namespace engine
