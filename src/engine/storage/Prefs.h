#pragma once

#include <string>
#include <string_view>

namespace engine {

// The key-value store, "prefs.json" in the data folder. It is read on first use and saved at the end of each frame that
// changed it. A key of another type reads as the fallback, but an int serves as a float.
class Prefs {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes now whatever has not been written yet.
    static void Save();
    // For the frame loop: like Save, but after a failed write it waits for the next change.
    static void SaveIfChanged();
};

}  // namespace engine
