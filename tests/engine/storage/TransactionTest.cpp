#include "engine/storage/Files.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace engine {
namespace {

using TransactionTest = test::EngineTest;

TEST_F(TransactionTest, ChangesAreSeenAtOnceButReachTheFolderTogether) {
    const auto reward = data.Write("reward", "old");
    const auto debt = data.Write("debt", "owed");
    {
        const files::Transaction transaction;
        files::Replace(reward, "new");
        files::Remove(debt);
        EXPECT_EQ(files::Read(reward), "new");
        EXPECT_FALSE(files::Exists(debt));
        EXPECT_EQ(data.Read("reward") + data.Read("debt"), "oldowed");
    }
    EXPECT_EQ(data.Read("reward"), "new");
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(data.Path())), 1);
}

TEST_F(TransactionTest, OneFailedWriteHoldsBackAllUntilThereIsRoom) {
    const auto reward = data.Write("reward", "old");
    const auto debt = data.Write("debt", "owed");
    {
        const test::FullDisk full(SIG_IGN, 40);
        {
            const files::Transaction transaction;
            files::Replace(reward, std::string(41, 'x'));
            files::Replace(debt, "paid");
        }
        files::Remove(debt);
    }
    EXPECT_EQ(TakeLog("Cannot write"), 2);
    EXPECT_EQ(data.Read("reward") + data.Read("debt"), "oldowed");
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(data.Path())), 2);

    files::Replace(data.Path() / "other", "");
    EXPECT_EQ(data.Read("reward").size(), 41u);
    EXPECT_FALSE(std::filesystem::exists(debt));
}

TEST_F(TransactionTest, RecoveryFinishesAListedCommitAndNothingElse) {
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

}  // namespace
}  // namespace engine
