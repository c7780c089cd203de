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
    const std::filesystem::path real = std::filesystem::canonical(program, error);
    const std::filesystem::path installed = (real.parent_path() / SPADES_INSTALLED_ASSETS).lexically_normal();
    return !error && std::filesystem::is_directory(installed, error) ? installed : SourceFolder() / "assets";
}

}  // namespace spades
