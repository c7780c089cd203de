#pragma once

#include <functional>

#include "engine/net/WebRequest.h"
#include "engine/routine/Routine.h"
#include "framework/Prelude.h"

namespace spades {

struct BehaviorUtil {
    static constexpr float kTimeOut = 10;

    // Waits for the request, for kTimeOut seconds of game time at most, and calls back once. The request, with its
    // body, lasts until the callback returns.
    static Routine DoHttpRequest(WebRequest request, std::function<void(bool succeeded, const WebRequest&)> callback);
};

}  // namespace spades
