#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace spades {

struct AndroidUtils {
    // The country of the telephone network; "null" when there is none.
    static std::string GetISOCountryCode();
    // The country and the language of the device's locale: "US", "en".
    static std::string GetCountryAndroid();
    static std::string GetLanguageAndroid();

    // Writes the screen as a JPEG file and gives its path.
    static std::filesystem::path ScreenCapture(const std::string& saveName);
    // Whether the mail was handed over; it is not when the file does not exist.
    static bool ShareImageByEmail(const std::filesystem::path& path, const std::vector<std::string>& to,
                                  const std::string& title, const std::string& text);
};

}  // namespace spades
