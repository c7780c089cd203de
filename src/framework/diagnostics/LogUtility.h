#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "framework/Prelude.h"

namespace spades {

// Copies every console message, from any thread, into a file of its own for each run. For testers' devices.
class LogUtility {
public:
    // Opens the file and writes its head, provided that logOnText is set.
    static void Initialize();
    static void ApplicationQuit();

    // At first, whether the preference "log_on_text" is 1.
    static bool logOnText();
    static void SetLogOnText(bool on);
    static bool logEnabled() { return console::IsEnabled(); }
    static void SetLogEnabled(bool on) { console::SetEnabled(on); }

    // Named for the present second.
    static std::filesystem::path LogFilePath();
    static void ClearLogCache();

    static std::string FormatLine(std::string_view message, std::string_view stackTrace, LogLevel type);
};

}  // namespace spades
