#pragma once

#include <deque>
#include <mutex>

#include "engine/core/Log.h"

namespace spades {

// Hands actions from any thread over to the main one.
class MainThreadQueue {
public:
    using Action = void (*)();

    void Enqueue(Action action) {
        const std::scoped_lock lock(mutex_);
        actions_.push_back(action);
    }

    // Runs them in the order of arrival, those that arrive meanwhile included.
    void Drain() {
        while (const Action action = Take()) engine::Guarded(action);
    }

private:
    Action Take() {
        const std::scoped_lock lock(mutex_);
        if (actions_.empty()) return nullptr;
        const Action action = actions_.front();
        actions_.pop_front();
        return action;
    }

    std::mutex mutex_;
    std::deque<Action> actions_;
};

}  // namespace spades
