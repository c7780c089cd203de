#pragma once

#include <string_view>

namespace spades {

// The application's version at the first and at the latest start, as major * 10000 + minor * 100 + patch.
class VersionManager {
public:
    static constexpr const char* firstLoginVersionKey = "firstLoginVersion_Key_0";
    static constexpr const char* curVersionLoginKey = "curVersionLogin_Key_0";

    // The running version while none is stored.
    static int FirstLoginVersion();
    static int CurrentLoginVersion();
    static void SetFirstLoginVersion(int version);
    static void SetCurrentLoginVersion(int version);

    // For a new player's first start.
    static void SetFirstLoginVersion();
    // For every other start.
    static void SetCurrentVersion();

    // Throws unless the text is three numbers joined by dots.
    static int ToNumber(std::string_view version);
};

}  // namespace spades
