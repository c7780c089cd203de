/*
 * Holds a JSON value in a variant whose index doubles as its Type. Typed access goes through Get,
 * which compares that index with the wanted one and throws JsonError on a mismatch. Numbers are
 * stored only as 64-bit integers or doubles, so AsInt and AsFloat check the range before they
 * narrow. Objects are vectors searched from the front, which keeps their order.
 */
#include "engine/storage/Json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Strings.h"

namespace engine {
namespace {

// Indexed by Type and by the variant's index alike, so this list, the enum and the variant's
// alternatives must keep the same order.
constexpr std::array kTypeNames = {"null", "a boolean", "an integer", "a number", "a text", "an array", "an object"};

// Deduces constness from the argument: the As getters obtain const references, while Add and Push
// obtain ones they can change.
template <Json::Type kWanted>
auto& Get(auto& value) {
    constexpr auto kIndex = static_cast<std::size_t>(kWanted);
    if (value.index() != kIndex) {
        throw JsonError(Format("expected {0} but found {1}", kTypeNames[kIndex], kTypeNames[value.index()]));
    }
    return std::get<kIndex>(value);
}

// The double with the float's shortest decimal form: 0.1f becomes 0.1, not 0.10000000149.
double Widen(float value) {
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    double wide = value;
    std::from_chars(digits.data(), end, wide);
    return wide;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(float value) : value_(Widen(value)) {}
Json::Json(double value) : value_(value) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(std::string_view value) : value_(std::string(value)) {}
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(Object members) : value_(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

bool Json::AsBool() const {
    return Get<Type::Bool>(value_);
}

int Json::AsInt() const {
    const std::int64_t value = AsLong();
    if (!std::in_range<int>(value)) throw JsonError(Format("{0} is out of range", value));
    return static_cast<int>(value);
}

std::int64_t Json::AsLong() const {
    return Get<Type::Integer>(value_);
}

float Json::AsFloat() const {
    const double value = AsDouble();
    // The limit is widened too, since a stored float is: the largest float becomes 3.4028235e38,
    // slightly above its exact value, and would fail against the plain limit. An infinity throws,
    // but a NaN passes, as it compares false.
    if (std::abs(value) > Widen(std::numeric_limits<float>::max()))
        throw JsonError(Format("{0} is out of range", value));
    return static_cast<float>(value);
}

double Json::AsDouble() const {
    // An integer serves as a number as well; beyond 2^53 it may be rounded.
    return GetType() == Type::Integer ? static_cast<double>(AsLong()) : Get<Type::Real>(value_);
}

const std::string& Json::AsText() const {
    return Get<Type::Text>(value_);
}

const Json::Array& Json::Items() const {
    return Get<Type::Array>(value_);
}

const Json::Object& Json::Members() const {
    return Get<Type::Object>(value_);
}

const Json* Json::Find(std::string_view name) const {
    for (const auto& [memberName, value] : Members()) {
        if (memberName == name) return &value;
    }
    return nullptr;
}

const Json& Json::At(std::string_view name) const {
    const Json* member = Find(name);
    if (!member) throw JsonError(Format("'{0}' is missing", name));
    return *member;
}

Json& Json::Add(std::string_view name, Json value) {
    if (IsNull()) value_ = Object{};
    // Does not look for the name, so adding one twice keeps both members, and Find gives the
    // first. The reference lasts until the next Add to this object, which may move the members.
    return Get<Type::Object>(value_).emplace_back(name, std::move(value)).second;
}

Json& Json::Push(Json item) {
    if (IsNull()) value_ = Array{};
    return Get<Type::Array>(value_).emplace_back(std::move(item));
}

// Compares the type first, so the integer 1 differs from the real 1.0, and objects with the same
// members in another order differ.
bool Json::operator==(const Json& other) const = default;

}  // namespace engine
