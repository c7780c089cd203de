#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/Log.h"

namespace spades {

// Hands actions from any thread over to the main one.
class MainThreadQueue {
public:
    using Action = std::function<void()>;

    void Enqueue(Action action) {
        const std::scoped_lock lock(mutex_);
        actions_.push_back(std::move(action));
    }

    // Runs them in the order of arrival, those that arrive meanwhile included.
    void Drain() {
        while (const Action action = Take()) engine::Guarded(action);
    }

private:
    Action Take() {
        const std::scoped_lock lock(mutex_);
        if (actions_.empty()) return nullptr;
        Action action = std::move(actions_.front());
        actions_.pop_front();
        return action;
    }

    std::mutex mutex_;
    std::deque<Action> actions_;
};

}  // namespace spades
