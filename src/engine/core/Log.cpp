/*
 * Hands each console message to the listeners on the writing thread, under one lock that makes
 * writers take turns. A subscription can be tied to the thread that made it, and then skips
 * messages written elsewhere. A listener's exception is logged through Guarded, which re-enters
 * Write on the same thread.
 */
#include "engine/core/Log.h"

#include <array>
#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

struct Subscription {
    console::Listener listener;
    std::optional<std::thread::id> onlyFrom;
};

// Not a PerRun object, because other threads write too. Recursive, because a listener may log.
struct Console {
    std::recursive_mutex mutex;
    std::deque<Subscription> subscriptions;
    std::atomic<bool> enabled = true;
    int depth = 0;
};

Console& TheConsole() {
    static Console console;
    return console;
}

void Subscribe(Subscription subscription) {
    const std::scoped_lock lock(TheConsole().mutex);
    TheConsole().subscriptions.push_back(std::move(subscription));
}

}  // namespace

std::string_view ToString(LogLevel level) {
    constexpr std::array<std::string_view, 4> kNames{"log", "warning", "error", "exception"};
    return kNames.at(static_cast<std::size_t>(level));
}

void console::Write(LogLevel level, std::string text) {
    constexpr int kMaxDepth = 2;
    Console& console = TheConsole();
    const std::scoped_lock lock(console.mutex);
    // The depth limit stops a listener that logs or throws from setting itself off without end: a
    // message written by a listener is delivered, but one written while that is being handled is
    // dropped.
    if (!console.enabled || console.depth == kMaxDepth) return;

    const LogMessage message{level, std::move(text), level >= LogLevel::Error ? StackTrace::Capture() : StackTrace()};
    ++console.depth;
    // Goes by index because a listener may subscribe another; push_back on a deque invalidates
    // iterators but not references to its elements.
    for (std::size_t i = 0; i < console.subscriptions.size(); ++i) {
        const auto& [listener, onlyFrom] = console.subscriptions[i];
        if (!onlyFrom || *onlyFrom == std::this_thread::get_id()) Guarded([&, &call = listener] { call(message); });
    }
    --console.depth;
}

void console::Listen(Listener listener) {
    Subscribe({std::move(listener), std::this_thread::get_id()});
}

void console::ListenOnAnyThread(Listener listener) {
    Subscribe({std::move(listener), std::nullopt});
}

bool console::IsEnabled() {
    return TheConsole().enabled;
}

void console::SetEnabled(bool enabled) {
    TheConsole().enabled = enabled;
}

void console::Reset() {
    const std::scoped_lock lock(TheConsole().mutex);
    TheConsole().subscriptions.clear();
    TheConsole().enabled = true;
}

}  // namespace engine
