/*
 * Does the part of reading a record that does not depend on a field's type. The header's templates
 * pass each field as an untyped pointer with a function that knows its type; ReadMember finds the
 * member, calls that function and puts the name before any error. Coordinates are read through a
 * JsonRecord of their own, so they follow the same rules.
 */
#include "engine/storage/JsonRecord.h"

#include "engine/core/Strings.h"

namespace engine {

JsonRecord JsonRecord::Reading(const Json& object) {
    if (object.GetType() != Json::Type::Object) throw JsonError("expected an object");
    return {nullptr, &object};
}

void JsonRecord::ReadMember(std::string_view name, void* field, void (*read)(const Json&, void*),
                            bool mayBeNull) const {
    const Json* member = in_->Find(name);
    if (!member || (mayBeNull && member->IsNull())) return;
    // Nothing that the game writes is null there, so a file that says so is damaged.
    if (member->IsNull()) throw JsonError(Format("{0}: expected a value but found null", name));
    try {
        read(*member, field);
    } catch (const JsonError& error) {
        // Each level adds its name as the error passes outwards, so a bad "x" within "pos" reads
        // "pos: x: expected a number but found a text".
        throw JsonError(Format("{0}: {1}", name, error.what()));
    }
}

namespace detail {

constexpr std::array kAxes = {"x", "y", "z"};

Json CoordinatesToJson(const float* values, int count) {
    Json object;
    // The values must lie one after another in memory. A count above 3 makes at() throw.
    for (int i = 0; i < count; ++i) object.Add(kAxes.at(i), values[i]);
    return object;
}

void CoordinatesFromJson(const Json& json, float* values, int count) {
    JsonRecord record = JsonRecord::Reading(json);
    // The fields are floats, so an axis that is absent or null keeps its old value.
    for (int i = 0; i < count; ++i) record(kAxes.at(i), values[i]);
}

void ThrowOutOfRange(std::int64_t value) {
    throw JsonError(Format("{0} is out of range", value));
}

void ThrowWrongLength(std::size_t expected, std::size_t found) {
    throw JsonError(Format("expected {0} items but found {1}", expected, found));
}

}  // namespace detail
}  // namespace engine
