#include <gtest/gtest.h>

#include "app/BuildInfo.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

namespace fs = std::filesystem;

TEST(BuildInfo, AnInstalledProgramFindsTheAssetsBesideItWhereverItIsMoved) {
    const test::TempFolder folder;
    const fs::path program = folder.Write("moved/usr/bin/spades", "");
    fs::create_directories(folder.Path() / "moved/usr/share/spades");
    fs::create_directories(folder.Path() / "elsewhere");
    fs::create_symlink(program, folder.Path() / "elsewhere/spades");

    for (const fs::path& started : {program, folder.Path() / "elsewhere/spades"}) {
        EXPECT_EQ(AssetFolderOf(started), folder.Path() / "moved/usr/share/spades") << started;
    }
}

// Any other program without its installed assets is told their missing place, and not the checkout's.
TEST(BuildInfo, OnlyAProgramOfTheBuildReadsTheAssetsOfItsCheckout) {
    const test::TempFolder folder;
    EXPECT_EQ(AssetFolderOf(folder.Write("build/spades", "")), folder.Path() / "share/spades");
    EXPECT_EQ(AssetFolderOf(folder.Path() / "bin/missing"), folder.Path() / "share/spades");
    // This very test program is one of the build's, and so is a link to it from elsewhere.
    EXPECT_EQ(AssetFolder(), SourceFolder() / "assets");
    fs::create_directories(folder.Path() / "bin");
    fs::create_symlink(fs::canonical("/proc/self/exe"), folder.Path() / "bin/spades");
    EXPECT_EQ(AssetFolderOf(folder.Path() / "bin/spades"), SourceFolder() / "assets");
}

}  // namespace
}  // namespace spades
