// Json to and from text.

#include <nlohmann/json.hpp>

#include "engine/storage/Json.h"

namespace engine {
namespace {

using Document = nlohmann::ordered_json;

// Spaces for each level of the indented style.
constexpr int kIndent = 4;

// Builds the value straight from the parser's events, which keeps repeated names and bounds the depth.
class Builder final : public nlohmann::json_sax<Document> {
public:
    Json TakeRoot() { return std::move(root_); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        // Integers up to 2^63 - 1 stay exact. A larger one, such as 9223372036854775808, becomes a
        // double rather than wrapping to a negative number.
        return Add(std::in_range<std::int64_t>(value) ? Json(value) : Json(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string& /*text*/) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t& /*value*/) override { return false; }
    bool key(std::string& name) override {
        // One name is enough, for the value follows its key at once: Place uses the name before a
        // nested object can bring another.
        name_ = std::move(name);
        return true;
    }
    bool start_object(std::size_t /*size*/) override { return Open(Json::Object{}); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t /*size*/) override { return Open(Json::Array{}); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& error) override {
        // What follows the library's own error code, without the quoted input, which can be of any length.
        std::string_view message = error.what();
        // The library's message starts with a code in brackets, which ends at the first "] ". If
        // "; last read" does not occur, the rest is kept whole.
        message.remove_prefix(message.find("] ") + 2);
        throw JsonError(std::string(message.substr(0, message.find("; last read"))));
    }

private:
    // Puts the value where the parser stands: at the root when no container is open, otherwise in
    // the innermost open one. Returns its final place, which Open needs.
    Json& Place(Json value) {
        if (open_.empty()) return root_ = std::move(value);
        Json& parent = *open_.back();
        return parent.GetType() == Json::Type::Array ? parent.Push(std::move(value))
                                                     : parent.Add(name_, std::move(value));
    }
    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json container) {
        // Checked before the container is placed: 64 may be open at once, and the 65th throws.
        if (open_.size() == Json::kMaxDepth) throw JsonError("nested too deeply");
        // The pointers stay valid because only the innermost container grows. Its parent's vector,
        // which holds it, gets no new item until Close has removed this pointer.
        open_.push_back(&Place(std::move(container)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    Json root_;
    std::vector<Json*> open_;
    std::string name_;
};

// Copies the tree recursively into the library's own type, which is what can be written as text.
Document ToDocument(const Json& json) {
    switch (json.GetType()) {
        case Json::Type::Null: break;
        case Json::Type::Bool: return json.AsBool();
        case Json::Type::Integer: return json.AsLong();
        case Json::Type::Real: return json.AsDouble();
        case Json::Type::Text: return json.AsText();
        case Json::Type::Array: {
            Document::array_t items;
            items.reserve(json.Items().size());
            for (const Json& item : json.Items()) items.push_back(ToDocument(item));
            return items;
        }
        case Json::Type::Object: {
            Document::object_t members;
            members.reserve(json.Members().size());
            // Appends without looking for the name, as emplace would, so that repeated names are
            // written too.
            for (const auto& [name, value] : json.Members()) members.emplace_back(name, ToDocument(value));
            return members;
        }
    }
    return nullptr;
}

}  // namespace

Json Json::Parse(std::string_view text) {
    Builder builder;
    // The result needs no check, because parse_error throws instead of returning false.
    Document::sax_parse(text, &builder);
    return builder.TakeRoot();
}

std::string Json::Write(JsonStyle style) const {
    const int indent = style == JsonStyle::Indented ? kIndent : -1;
    // An indent of -1 writes everything on one line. Bytes that are not valid UTF-8 are replaced
    // instead of making dump throw, and a NaN or infinity is written as null.
    return ToDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

}  // namespace engine
