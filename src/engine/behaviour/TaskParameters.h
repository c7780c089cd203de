#pragma once

#include <span>

#include "engine/core/Markup.h"
#include "engine/core/Strings.h"

namespace engine {

// The attributes of a task's element. A read leaves the value alone when the attribute is absent, and throws AssetError
// when it is malformed.
class TaskParameters {
public:
    explicit TaskParameters(const MarkupElement& element) : element_(element) {}

    void Read(std::string_view name, int& value);
    void Read(std::string_view name, bool& value);
    void Read(std::string_view name, std::vector<std::string>& words);
    const std::string& Require(std::string_view name);

    // The names stand for the values 0, 1, 2, ...
    template <class Enum>
    void ReadEnum(std::string_view name, Enum& value, std::span<const std::string_view> names) {
        value = static_cast<Enum>(Choice(name, names, static_cast<int>(value)));
    }

    // Throws for the first attribute that nothing has read.
    void RejectUnread() const;

private:
    const std::string* Take(std::string_view name);
    int Choice(std::string_view name, std::span<const std::string_view> names, int fallback);
    [[noreturn]] void RejectValue(std::string_view name) const;

    const MarkupElement& element_;
    std::vector<const std::string*> read_;
};

}  // namespace engine
