/*
 * Checks an address before Launch, which a subclass supplies, and turns file paths into addresses
 * that can be passed to Open. Launch is therefore never called from here with an empty address.
 */
#include "platform/Browser.h"

#include <string_view>

#include "engine/core/Log.h"

namespace platform {

bool Browser::Open(const std::string& url) {
    if (!url.empty()) return Launch(url);
    engine::Log("The page is not opened: no address is set");
    return false;
}

std::string FileUrl(const std::filesystem::path& file) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char byte : std::filesystem::absolute(file).lexically_normal().string()) {
        // A plain char may be negative, which would break the table index below.
        const auto code = static_cast<unsigned char>(byte);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
        if (plain || std::string_view("/-._~").find(byte) != std::string_view::npos) {
            url += byte;
        } else {
            // Works byte by byte: a space becomes %20, and a UTF-8 letter of two bytes becomes two
            // escapes.
            url += {'%', kHex[code >> 4], kHex[code & 0xF]};
        }
    }
    return url;
}

}  // namespace platform
