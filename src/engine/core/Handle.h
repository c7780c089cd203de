#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

namespace detail {
// One object's place in the table of living objects. Generation 0 is never alive.
struct Identity {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool operator==(const Identity&) const = default;
};
bool IsAlive(Identity identity);
[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);
}  // namespace detail

// Anything a Handle can refer to. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

private:
    template <class>
    friend class Handle;
    detail::Identity identity_;
};

// A reference that knows when its target is gone. It is false when empty or stale, and using it then throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(U* object) : object_(object) {
        if (object) identity_ = static_cast<const Object*>(object)->identity_;
    }

    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(U& object) : Handle(&object) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : object_(other.Get()), identity_(other.identity_) {}

    // Null when empty or stale. Not to be kept across frames.
    T* Get() const { return detail::IsAlive(identity_) ? object_ : nullptr; }
    explicit operator bool() const { return detail::IsAlive(identity_); }
    // True when it once had a target that is gone now.
    bool IsStale() const { return identity_.generation != 0 && !*this; }

    T* operator->() const {
        if (!*this) detail::ThrowEmptyHandle(typeid(T*));
        return object_;
    }
    T& operator*() const { return *operator->(); }

    // Empty unless the target is a U.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    template <class>
    friend class Handle;
    T* object_ = nullptr;
    detail::Identity identity_;
};

}  // namespace engine
