#include "app/BuildInfo.h"

namespace spades {

std::string_view ApplicationVersion() {
    return SPADES_VERSION;
}

std::filesystem::path SourceFolder() {
    return SPADES_SOURCE_DIR;
}

}  // namespace spades
