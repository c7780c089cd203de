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

TEST(BuildInfo, AProgramWithoutInstalledAssetsReadsThoseOfItsCheckout) {
    const test::TempFolder folder;
    EXPECT_EQ(AssetFolderOf(folder.Write("build/spades", "")), SourceFolder() / "assets");
    EXPECT_EQ(AssetFolderOf(folder.Path() / "missing"), SourceFolder() / "assets");
    // This very test program is one of the build's.
    EXPECT_EQ(AssetFolder(), SourceFolder() / "assets");
}

}  // namespace
}  // namespace spades
