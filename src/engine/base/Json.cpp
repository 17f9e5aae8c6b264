/*
 * Reads and changes the variant behind a JSON value. The As methods go through Expect, which
 * throws on the wrong kind, while Find and operator[] answer a missing member without an error.
 * Set and Append turn null into a container first.
 */
#include "engine/base/Json.h"

#include "engine/base/DataError.h"
#include "engine/base/Text.h"

#include <fmt/core.h>

#include <cmath>

namespace engine {
namespace {

template <class T, class Variant>
auto& Expect(Variant& value, std::string_view kind) {
    if (!std::holds_alternative<T>(value)) throw DataError(fmt::format("expected {} in JSON", kind));
    return std::get<T>(value);
}

} // namespace

// Widening 0.1f directly gives about 0.1000000015; printing it as "0.1" and parsing that gives the
// double 0.1. Text that does not parse leaves the widened value.
Json::Json(float value) : _value(ParseNumber<double>(fmt::format("{}", value)).value_or(value)) {}

bool Json::AsBool() const {
    return Expect<bool>(_value, "true or false");
}

std::int64_t Json::AsInteger() const {
    return Expect<std::int64_t>(_value, "a whole number");
}

double Json::AsNumber() const {
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>(_value, "a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>(_value, "a string");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>(_value, "a list");
}

const Json::Members& Json::AsObject() const {
    return Expect<Members>(_value, "an object");
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    for (const auto& [key, value] : AsObject())
        if (key == name) return &value;
    return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
    // One lasting null lets lookups chain: json["a"]["b"] is null when "a" is missing.
    static const Json none;
    const Json* member = Find(name);
    return member ? *member : none;
}

Json& Json::Set(std::string_view name, Json value) {
    if (IsNull()) _value = Members();
    auto& members = Expect<Members>(_value, "an object");
    for (auto& [key, member] : members)
        if (key == name) return member = std::move(value);
    // The returned reference points into the vector, so adding another member may invalidate it.
    return members.emplace_back(name, std::move(value)).second;
}

Json& Json::Append(Json value) {
    if (IsNull()) _value = Array();
    return Expect<Array>(_value, "a list").emplace_back(std::move(value));
}

bool Json::operator==(const Json& other) const {
    // The kind counts, so 1 and 1.0 differ, and so does the order of an object's members.
    return _value == other._value;
}

} // namespace engine
