#pragma once

#include "framework/Prelude.h"

namespace spades {

// Base of a plain manager. A class with a private constructor makes `Singleton<T>` its friend.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // Made on first use; T's constructor must not ask for it.
    static T& GetInstance() { return PerRun<Holder>().instance; }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    struct Holder {
        Holder() {}
        T instance;
    };
};

}  // namespace spades
