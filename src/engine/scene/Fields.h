#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Ease.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"

namespace engine {

struct MarkupElement;
class TemplateInstance;

// A component's element in a template. Valid during Load only; whatever Load leaves unread is reported as unknown.
class Fields {
public:
    Fields(const MarkupElement& element, Node& node, TemplateInstance& instance)
        : element_(&element), node_(&node), instance_(&instance) {}

    bool Has(std::string_view name) const;

    // Leaves the value alone when the attribute is absent. T is any type with a FromField overload.
    template <class T>
    void Read(std::string_view name, T& value) const {
        if (const std::string* text = Take(name)) FromField(*this, *text, value);
    }
    template <class T>
    void Require(std::string_view name, T& value) const {
        if (!Has(name)) Fail(Format("missing attribute '{0}'", name));
        Read(name, value);
    }
    template <class T>
    T Value(std::string_view name, T fallback) const {
        Read(name, fallback);
        return fallback;
    }
    // The names stand for the values 0, 1, 2, ...
    template <class Enum>
    void ReadEnum(std::string_view name, Enum& value, std::initializer_list<std::string_view> names) const {
        const std::string* text = Take(name);
        if (!text) return;
        const auto found = std::ranges::find(names, *text);
        if (found == names.end()) Fail(Format("'{0}' is not a value of '{1}'", *text, name));
        value = static_cast<Enum>(found - names.begin());
    }
    // Degrees about z, or about x, y and z; no turn when the attribute is absent.
    Vec3 ReadAngles(std::string_view name) const;

    // Calls the handlers that the attribute names ("OnQuit", "Pick(2) Close"); empty when it is absent.
    Component::Handler ReadHandler(std::string_view name) const;

    // The nested elements, all or those of one tag.
    std::vector<Fields> Children(std::string_view tag = {}) const;
    const std::string& Tag() const;

    // The node of a name, a path of names or "."; fails when there is none.
    Node& FindNode(std::string_view reference) const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    const std::string* Take(std::string_view name) const;

    const MarkupElement* element_;
    Node* node_;
    TemplateInstance* instance_;
};

void FromField(const Fields& fields, std::string_view text, std::string& value);
void FromField(const Fields& fields, std::string_view text, bool& value);
void FromField(const Fields& fields, std::string_view text, int& value);
void FromField(const Fields& fields, std::string_view text, float& value);
// One number stands for all coordinates.
void FromField(const Fields& fields, std::string_view text, Vec2& value);
void FromField(const Fields& fields, std::string_view text, Vec3& value);
// Degrees about z ("30"), or about x, y and z ("0 180 30").
Vec3 AnglesFromField(const Fields& fields, std::string_view text);
void FromField(const Fields& fields, std::string_view text, Vec4& value);
void FromField(const Fields& fields, std::string_view text, Color& value);
void FromField(const Fields& fields, std::string_view text, Ease& value);
void FromField(const Fields& fields, std::string_view text, Curve& value);
void FromField(const Fields& fields, std::string_view text, Handle<Node>& value);

// The component of that kind on the named node.
template <class T>
void FromField(const Fields& fields, std::string_view text, Handle<T>& value) {
    value = fields.FindNode(text).Get<T>();
    if (!value) fields.Fail(Format("node '{0}' has no {1}", text, TypeName(typeid(T))));
}

template <class T>
void FromField(const Fields& fields, std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string& word : Words(text)) FromField(fields, word, values.emplace_back());
}

template <class T, std::size_t N>
void FromField(const Fields& fields, std::string_view text, std::array<T, N>& values) {
    const std::vector<std::string> words = Words(text);
    if (words.size() != N) fields.Fail(Format("expected {0} values in '{1}'", N, text));
    for (std::size_t i = 0; i < N; ++i) FromField(fields, words[i], values[i]);
}

}  // namespace engine
