#pragma once

#include <functional>

namespace engine {

namespace detail {
void AtRunEnd(std::function<void()> cleanUp);
// Destroys every PerRun object, the most recently made first.
void EndRun();
}  // namespace detail

// The one T of this run of the application: made on first use, destroyed by Shutdown(). It takes the place of mutable
// statics, so that one process can start the game again from nothing. Main thread only.
template <class T>
T& PerRun() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        detail::AtRunEnd([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

}  // namespace engine
