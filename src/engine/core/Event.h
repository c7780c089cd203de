#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace engine {

// Listeners run in the order they subscribed, each guarded on its own. They may subscribe and unsubscribe meanwhile.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void Subscribe(Listener listener) { Subscribe(nullptr, std::move(listener)); }

    // The subscription ends when the owner is destroyed.
    void Subscribe(Handle<Object> owner, Listener listener) {
        std::erase_if(entries_, [](const auto& entry) { return entry->owner.IsStale(); });
        entries_.push_back(std::make_shared<Entry>(Entry{owner, std::move(listener)}));
    }

    void Unsubscribe(Handle<Object> owner) {
        std::erase_if(entries_, [&](const auto& entry) { return entry->removed = entry->owner == owner; });
    }

    void Clear() {
        for (const auto& entry : entries_) entry->removed = true;
        entries_.clear();
    }

    bool IsEmpty() const { return entries_.empty(); }

    void operator()(Args... args) const {
        for (const auto snapshot = entries_; const auto& entry : snapshot) {
            if (!entry->removed && !entry->owner.IsStale()) Guarded([&] { entry->listener(args...); });
        }
    }

private:
    struct Entry {
        Handle<Object> owner;
        Listener listener;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
