#pragma once

#include <memory>
#include <optional>
#include <variant>

#include "engine/routine/Routine.h"
#include "framework/Prelude.h"

namespace spades {

// The callback of a service, as something that a routine can wait for. An answer after the routine's end is harmless.
template <class T = std::monostate>
class Reply {
public:
    void operator()(const T& answer = {}) const { *answer_ = answer; }

    // Looks once a frame, or at that interval of real time.
    Routine Arrival(float interval = 0) const {
        while (!*answer_) co_await WaitReal(interval);
    }
    // Throws std::bad_optional_access before the answer has come.
    const T& operator*() const {
        const std::optional<T>& answer = *answer_;
        if (!answer) throw std::bad_optional_access();
        return *answer;
    }
    const T* operator->() const { return &**this; }

private:
    std::shared_ptr<std::optional<T>> answer_ = std::make_shared<std::optional<T>>();
};

}  // namespace spades
