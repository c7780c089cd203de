#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace spades {

// An event that one thread may raise while another subscribes. Handlers run on the raising thread.
template <class... Args>
class SharedEvent {
public:
    void Subscribe(std::function<void(Args...)> handler) {
        const std::scoped_lock lock(mutex_);
        handlers_.push_back(std::move(handler));
    }

    void operator()(Args... args) const {
        std::unique_lock lock(mutex_);
        const auto handlers = handlers_;
        lock.unlock();
        for (const auto& handler : handlers) handler(args...);
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void(Args...)>> handlers_;
};

}  // namespace spades
