#pragma once

#include <filesystem>
#include <string_view>

namespace spades {

std::string_view ApplicationVersion();
// The checkout that the program was built from; the assets are read from there.
std::filesystem::path SourceFolder();

}  // namespace spades
