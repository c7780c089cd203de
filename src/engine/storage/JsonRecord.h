#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/storage/Json.h"

namespace engine {

// A record lists its stored fields once, in order, for both writing and reading:
//
//     void Describe(JsonRecord& r) {
//         r("bid", bid);
//         r("cards", cards);
//     }
//
// A field is a number, bool, enum, text, Vec2, Vec3, Json, another record, or a vector or array of these. On reading,
// unknown members are ignored and a field without a member stays as it is; anything else amiss throws JsonError, a null
// too, unless the field is a Json or a float, for which null is how a value that is not a number is written.
class JsonRecord {
public:
    static JsonRecord Writing(Json& object) { return {&object, nullptr}; }
    static JsonRecord Reading(const Json& object);

    bool IsReading() const { return in_ != nullptr; }

    template <class T>
    void operator()(std::string_view name, T& field);

private:
    JsonRecord(Json* out, const Json* in) : out_(out), in_(in) {}
    void ReadMember(std::string_view name, void* field, void (*read)(const Json&, void*), bool mayBeNull) const;

    Json* out_;
    const Json* in_;
};

template <class T>
concept DescribedRecord = requires(T& record, JsonRecord& r) {
    record.Describe(r);
};

namespace detail {
template <class T>
concept JsonList = requires(T& list) {
    list.begin();
}
&&!std::is_same_v<T, std::string> && !DescribedRecord<T>;

Json CoordinatesToJson(const float* values, int count);
void CoordinatesFromJson(const Json& json, float* values, int count);
[[noreturn]] void ThrowOutOfRange(std::int64_t value);
[[noreturn]] void ThrowWrongLength(std::size_t expected, std::size_t found);

template <class T>
T IntegerFromJson(const Json& json) {
    const std::int64_t value = json.AsLong();
    if (!std::in_range<T>(value)) ThrowOutOfRange(value);
    return static_cast<T>(value);
}
}  // namespace detail

template <class T>
Json ToJson(const T& value) {
    if constexpr (DescribedRecord<T>) {
        Json object = Json::Object{};
        JsonRecord record = JsonRecord::Writing(object);
        const_cast<T&>(value).Describe(record);  // Writing changes no field.
        return object;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
        return detail::CoordinatesToJson(&value.x, T::length());
    } else if constexpr (detail::JsonList<T>) {
        Json array = Json::Array{};
        for (const auto& item : value) array.Push(ToJson<typename T::value_type>(item));
        return array;
    } else {
        return value;
    }
}

template <class T>
void FromJson(const Json& json, T& value) {
    if constexpr (DescribedRecord<T>) {
        JsonRecord record = JsonRecord::Reading(json);
        value.Describe(record);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(detail::IntegerFromJson<std::underlying_type_t<T>>(json));
    } else if constexpr (std::is_integral_v<T>) {
        value = detail::IntegerFromJson<T>(json);
    } else if constexpr (std::is_same_v<T, float>) {
        value = json.AsFloat();
    } else if constexpr (std::is_same_v<T, double>) {
        value = json.AsDouble();
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.AsText();
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
        detail::CoordinatesFromJson(json, &value.x, T::length());
    } else if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (requires { value.clear(); }) {
        value.clear();
        for (const Json& item : json.Items()) {
            auto element = typename T::value_type();
            FromJson(item, element);
            value.push_back(std::move(element));
        }
    } else {
        const Json::Array& items = json.Items();
        if (items.size() != value.size()) detail::ThrowWrongLength(value.size(), items.size());
        for (std::size_t i = 0; i < items.size(); ++i) FromJson(items[i], value[i]);
    }
}

template <class T>
void JsonRecord::operator()(std::string_view name, T& field) {
    if (IsReading()) {
        constexpr bool kMayBeNull = std::is_floating_point_v<T> || std::is_same_v<T, Json>;
        ReadMember(
            name, &field, [](const Json& json, void* target) { FromJson(json, *static_cast<T*>(target)); }, kMayBeNull);
    } else {
        out_->Add(name, ToJson(field));
    }
}

template <class T>
std::string WriteJson(const T& record, JsonStyle style = JsonStyle::Compact) {
    return ToJson(record).Write(style);
}

// Throws JsonError.
template <class T>
T ReadJson(std::string_view text) {
    T record = T();
    FromJson(Json::Parse(text), record);
    return record;
}

}  // namespace engine
