#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class JsonStyle { Compact, Indented };

// A JSON value. An object keeps its members in order, repeated names included. For structs see JsonRecord.h.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;
    enum class Type { Null, Bool, Integer, Real, Text, Array, Object };

    static constexpr int kMaxDepth = 64;

    Json();
    Json(bool value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    Json(std::int64_t value);
    // Written with no more digits than a float has.
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(Array items);
    Json(Object members);

    // Out of line, because the variant's own are slow to compile.
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    // Throws JsonError.
    static Json Parse(std::string_view text);
    std::string Write(JsonStyle style = JsonStyle::Compact) const;

    Type GetType() const { return static_cast<Type>(value_.index()); }
    bool IsNull() const { return GetType() == Type::Null; }

    // These throw JsonError when the value is of another type or does not fit.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;
    const Array& Items() const;
    const Object& Members() const;

    // The first member of that name, or null. Throws JsonError unless this is an object.
    const Json* Find(std::string_view name) const;
    // The same, but throws JsonError when it is absent.
    const Json& At(std::string_view name) const;

    // Append to an object or an array; a null value becomes one first.
    Json& Add(std::string_view name, Json value);
    Json& Push(Json item);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

}  // namespace engine
