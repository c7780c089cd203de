#pragma once

#include <filesystem>
#include <string_view>

namespace spades {

std::string_view ApplicationVersion();
// The checkout that the program was built from.
std::filesystem::path SourceFolder();
// Where the game's assets are: installed beside this program, else, for a program of the build, in the checkout that
// built it. The folder may be missing.
std::filesystem::path AssetFolder();
// The same for a program at that path. An installed tree can be moved, for it is found from the program's real place.
std::filesystem::path AssetFolderOf(const std::filesystem::path& program);

}  // namespace spades
