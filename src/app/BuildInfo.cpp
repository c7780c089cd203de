/*
 * Gives the program's version and folders: the version and the checkout are fixed at build time,
 * the asset folder is found at run time.
 */
#include "app/BuildInfo.h"

namespace spades {

std::string_view ApplicationVersion() {
    return SPADES_VERSION;
}

std::filesystem::path SourceFolder() {
    return SPADES_SOURCE_DIR;
}

std::filesystem::path AssetFolder() {
    return AssetFolderOf("/proc/self/exe");
}

std::filesystem::path AssetFolderOf(const std::filesystem::path& program) {
    std::error_code error;
    // Follows links, so /proc/self/exe yields the program's real place; on failure the path serves
    // as given.
    std::filesystem::path real = std::filesystem::canonical(program, error);
    if (error) real = program;
    const std::filesystem::path installed = (real.parent_path() / SPADES_INSTALLED_ASSETS).lexically_normal();
    // An installed copy must not lean on a checkout that its player's machine lacks.
    const bool isBuilt = std::filesystem::equivalent(real.parent_path(), SPADES_BUILD_DIR, error);
    return !std::filesystem::is_directory(installed, error) && isBuilt ? SourceFolder() / "assets" : installed;
}

}  // namespace spades
