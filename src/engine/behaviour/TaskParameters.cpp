/*
 * Reads a task's attributes by name and converts their text, noting which were asked for so that
 * leftovers can be reported after loading. The readers go through Take, which does the noting.
 */
#include "engine/behaviour/TaskParameters.h"

#include <algorithm>

namespace engine {

void TaskParameters::Read(std::string_view name, int& value) {
    const std::string* text = Take(name);
    if (!text) return;
    const std::optional<int> number = ParseInt(*text);
    if (!number) RejectValue(name);
    value = *number;
}

void TaskParameters::Read(std::string_view name, bool& value) {
    constexpr std::string_view kNames[]{"false", "true"};
    ReadEnum(name, value, kNames);
}

void TaskParameters::Read(std::string_view name, std::vector<std::string>& words) {
    if (const std::string* text = Take(name)) words = Words(*text);
}

const std::string& TaskParameters::Require(std::string_view name) {
    // Called only to mark the attribute as read; the element's own Require throws if it is absent.
    Take(name);
    return element_.Require(name);
}

void TaskParameters::RejectUnread() const {
    for (const auto& [name, value] : element_.attributes) {
        // Compares addresses, not text: Take kept pointers into this same list, so two attributes
        // with equal values stay distinct.
        if (std::ranges::find(read_, &value) != read_.end()) continue;
        element_.Fail(Format("<{0}> has no parameter '{1}'", element_.tag, name));
    }
}

const std::string* TaskParameters::Take(std::string_view name) {
    const std::string* text = element_.Find(name);
    if (text) read_.push_back(text);
    return text;
}

int TaskParameters::Choice(std::string_view name, std::span<const std::string_view> names, int fallback) {
    const std::string* text = Take(name);
    if (!text) return fallback;
    const auto found = std::ranges::find(names, *text);
    if (found == names.end()) RejectValue(name);
    // The position is the value: among "false" and "true", the text "true" gives 1.
    return static_cast<int>(found - names.begin());
}

void TaskParameters::RejectValue(std::string_view name) const {
    element_.Fail(Format("'{0}' is not a value of '{1}'", element_.Require(name), name));
}

}  // namespace engine
