#include "framework/net/BehaviorUtil.h"

#include "engine/core/Time.h"

namespace spades {

Routine BehaviorUtil::DoHttpRequest(WebRequest request, std::function<void(bool, const WebRequest&)> callback) {
    // As a local it is disposed of when the routine ends, and not only when its caller lets go of the routine.
    WebRequest owned = std::move(request);
    bool done = owned.IsDone();
    for (float timer = 0; !done && timer <= kTimeOut; done = owned.IsDone()) {
        timer += Time::Delta();
        co_await NextFrame();
    }
    Log("request end");
    callback(done && owned.Error().empty(), owned);
}

}  // namespace spades
