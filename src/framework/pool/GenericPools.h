/*
 * Lends objects by reference and takes them back for reuse, making a new one only when none is
 * idle. ListPool does this for vectors, with one pool for each element type.
 */
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "framework/Prelude.h"

namespace spades::generic {

// Lends out plain objects, the one released last first. The pool owns them all.
template <class T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
        : actionOnGet_(std::move(actionOnGet)), actionOnRelease_(std::move(actionOnRelease)) {}

    T& Get() {
        // A new object goes onto the stack first, so that new and reused ones leave it the same
        // way.
        if (stack_.empty()) stack_.push_back(&elements_.emplace_back());
        T& element = *stack_.back();
        stack_.pop_back();
        if (actionOnGet_) actionOnGet_(element);
        return element;
    }

    void Release(T& element) {
        // Checked before the release action, so a second release changes nothing. The search walks
        // all idle objects, so its cost grows with their number.
        if (std::ranges::count(stack_, &element) > 0) {
            LogError("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (actionOnRelease_) actionOnRelease_(element);
        stack_.push_back(&element);
    }

    int countAll() const { return static_cast<int>(elements_.size()); }
    int countInactive() const { return static_cast<int>(stack_.size()); }
    int countActive() const { return countAll() - countInactive(); }

private:
    // Growing a deque at its end leaves its elements in place, which keeps lent references and the
    // pointers in stack_ valid.
    std::deque<T> elements_;
    std::vector<T*> stack_;
    Action actionOnGet_;
    Action actionOnRelease_;
};

template <class T>
class ListPool {
public:
    // An empty list.
    static std::vector<T>& Get() { return PerRun<ListPool>().pool_.Get(); }
    static void Release(std::vector<T>& list) { PerRun<ListPool>().pool_.Release(list); }

private:
    // Clearing at release is what lets Get promise an empty list.
    ObjectPool<std::vector<T>> pool_{nullptr, [](std::vector<T>& list) { list.clear(); }};
};

}  // namespace spades::generic
