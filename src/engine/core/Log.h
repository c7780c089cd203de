#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/StackTrace.h"
#include "engine/core/Strings.h"

namespace engine {

enum class LogLevel { Log, Warning, Error, Exception };

// "log", "warning", "error" or "exception".
std::string_view ToString(LogLevel level);

struct LogMessage {
    LogLevel level = LogLevel::Log;
    std::string text;
    // Of where errors and exceptions were logged; empty for the other levels, which are too many to pay for one.
    StackTrace stackTrace;
};

// The console. Any thread may write; listeners are added on the main thread and last for the run.
namespace console {
using Listener = std::function<void(const LogMessage&)>;

void Write(LogLevel level, std::string text);
// Hears what the main thread writes.
void Listen(Listener listener);
// Hears everything, on the thread that writes it, one message at a time.
void ListenOnAnyThread(Listener listener);
bool IsEnabled();
void SetEnabled(bool enabled);
// Drops the listeners, at the end of a run.
void Reset();
}  // namespace console

// With arguments the text is a "{0}" format; without, it is written as it stands.
void Log(std::string_view text, const auto&... args) {
    console::Write(LogLevel::Log, Format(text, args...));
}
void LogWarning(std::string_view text, const auto&... args) {
    console::Write(LogLevel::Warning, Format(text, args...));
}
void LogError(std::string_view text, const auto&... args) {
    console::Write(LogLevel::Error, Format(text, args...));
}

// Runs a callback; an exception is logged and ends that callback only.
void Guarded(auto&& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        console::Write(LogLevel::Exception, e.what());
    }
}

}  // namespace engine
