/*
 * Turns the text attributes of one template element into typed values, node references and
 * handlers. Read, Value and their kin fetch the text through Take, which marks it as read, and
 * pass it to the FromField overload for the wanted type. Wrong text ends in Fail, which does not
 * return, so the parsers carry on without checking again. Handlers are only registered with the
 * template instance here, and their receivers are looked at when the handler is called.
 */
#include "engine/scene/Fields.h"

#include "engine/scene/TemplateInstance.h"

namespace engine {
namespace {

template <class T>
T OrFail(const Fields& fields, std::optional<T> value, std::string_view text, std::string_view kind) {
    // Fail is declared noreturn, so the line below is reached only with a value.
    if (!value) fields.Fail(Format("'{0}' is not {1}", text, kind));
    return *value;
}

template <int N>
void ReadVector(const Fields& fields, std::string_view text, glm::vec<N, float>& value) {
    std::vector<float> numbers;
    FromField(fields, text, numbers);
    if (numbers.size() != 1 && numbers.size() != N) fields.Fail(Format("expected 1 or {0} numbers in '{1}'", N, text));
    // One number is repeated, as every index modulo 1 is 0: "2" gives (2, 2, 2). With N numbers
    // the index stays as it is. Empty text has failed above, so the divisor is not 0.
    for (int i = 0; i < N; ++i) value[i] = numbers[i % numbers.size()];
}

}  // namespace

// Does not mark the attribute as read, so one that is merely tested for still counts as left over.
bool Fields::Has(std::string_view name) const {
    return element_->Find(name) != nullptr;
}

const std::string* Fields::Take(std::string_view name) const {
    const std::string* text = element_->Find(name);
    if (text) instance_->MarkRead(text);
    return text;
}

Vec3 Fields::ReadAngles(std::string_view name) const {
    const std::string* text = Take(name);
    return text ? AnglesFromField(*this, *text) : Vec3(0);
}

Component::Handler Fields::ReadHandler(std::string_view name) const {
    std::vector<std::shared_ptr<TemplateInstance::Binding>> bindings;
    for (const std::string& call : Value(name, std::vector<std::string>())) {
        const std::size_t open = call.find('(');
        // Without a parenthesis, open is npos and substr takes the whole word as the name.
        TemplateInstance::Binding binding{.element = element_, .node = node_, .name = call.substr(0, open)};
        if (open != std::string::npos) {
            if (!call.ends_with(')')) Fail(Format("expected ')' in '{0}'", call));
            // For "Pick(2)" open is 4 and the size is 7, so one character from index 5 is parsed:
            // "2".
            FromField(*this, call.substr(open + 1, call.size() - open - 2), binding.argument.emplace());
        }
        instance_->Bind(bindings.emplace_back(std::make_shared<TemplateInstance::Binding>(std::move(binding))));
    }
    if (bindings.empty()) return nullptr;
    // The lambda's copy of the shared pointers keeps the bindings alive as long as the handler
    // exists.
    return [bindings](float value) {
        for (const auto& binding : bindings) {
            // A binding without a receiver is skipped. A written argument beats the passed value:
            // called with 0.5, "Pick(2)" passes 2 and "Close" passes 0.5.
            if (binding->receiver) (*binding->receiver->FindHandler(binding->name))(binding->argument.value_or(value));
        }
    };
}

// Only direct children are returned, and those of another tag stay unmarked. Each result keeps
// this node, so references inside nested elements are resolved from the same place.
std::vector<Fields> Fields::Children(std::string_view tag) const {
    std::vector<Fields> children;
    for (const MarkupElement& child : element_->children) {
        if (!tag.empty() && child.tag != tag) continue;
        instance_->MarkRead(&child);
        children.emplace_back(child, *node_, *instance_);
    }
    return children;
}

const std::string& Fields::Tag() const {
    return element_->tag;
}

Node& Fields::FindNode(std::string_view reference) const {
    Node* node = instance_->FindNode(*node_, reference);
    if (!node) Fail(Format("there is no node '{0}'", reference));
    return *node;
}

void Fields::Fail(std::string_view message) const {
    element_->Fail(message);
}

void FromField(const Fields& /*fields*/, std::string_view text, std::string& value) {
    value = text;
}

void FromField(const Fields& fields, std::string_view text, bool& value) {
    if (text != "true" && text != "false") fields.Fail(Format("'{0}' is not true or false", text));
    value = text == "true";
}

void FromField(const Fields& fields, std::string_view text, int& value) {
    value = OrFail(fields, ParseInt(text), text, "a whole number");
}

void FromField(const Fields& fields, std::string_view text, float& value) {
    value = OrFail(fields, ParseFloat(text), text, "a number");
}

void FromField(const Fields& fields, std::string_view text, Vec2& value) {
    ReadVector(fields, text, value);
}

void FromField(const Fields& fields, std::string_view text, Vec3& value) {
    ReadVector(fields, text, value);
}

Vec3 AnglesFromField(const Fields& fields, std::string_view text) {
    Vec3 angles(0);
    // A single number must not go to the Vec3 overload, which would copy it to all axes: "30" has
    // to give (0, 0, 30), not (30, 30, 30).
    if (const std::vector<std::string> words = Words(text); words.size() == 1) {
        FromField(fields, words.front(), angles.z);
    } else {
        FromField(fields, text, angles);
    }
    return angles;
}

void FromField(const Fields& fields, std::string_view text, Vec4& value) {
    ReadVector(fields, text, value);
}

void FromField(const Fields& fields, std::string_view text, Color& value) {
    value = OrFail(fields, Color::Parse(text), text, "a colour");
}

void FromField(const Fields& fields, std::string_view text, Ease& value) {
    value = OrFail(fields, ParseEase(text), text, "an ease");
}

void FromField(const Fields& fields, std::string_view text, Curve& value) {
    value.keys.clear();
    // Each word is one key whose parts are joined by colons: "0:1 0.5:2" gives two keys, parsed
    // from "0 1" and "0.5 2".
    for (const std::string& key : Words(text)) FromField(fields, ReplaceAll(key, ":", " "), value.keys.emplace_back());
}

// Being no template, this overload wins over the one for Handle<T>, which would look for a
// component on the node.
void FromField(const Fields& fields, std::string_view text, Handle<Node>& value) {
    value = fields.FindNode(text);
}

}  // namespace engine
