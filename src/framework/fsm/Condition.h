#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <span>

namespace spades {

// A test without arguments. Copies are equal; two conditions made from the same function are not.
class Condition {
public:
    template <class Test>
    requires std::predicate<Test&> Condition(Test test)
        : test_(std::make_shared<std::function<bool()>>(std::move(test))) {}

    bool operator()() const { return (*test_)(); }
    bool operator==(const Condition&) const = default;

private:
    std::shared_ptr<std::function<bool()>> test_;
};

struct DelegeteTool {
    // Warns when the answer is yes.
    static bool DelegateContainsMethod(std::span<const Condition> conditions, const Condition& condition);
};

}  // namespace spades
