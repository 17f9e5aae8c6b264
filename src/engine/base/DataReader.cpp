/*
 * Gives checked access to one JSON value and remembers where it stands. A child reader points to
 * its parent and to the JSON instead of copying them, so both must outlive it, and it inherits the
 * parent's resolver. Only on failure does `Place` climb this chain to name the spot. `Fail`
 * throws, so the code after a check can rely on the type.
 */
#include "engine/base/DataReader.h"

#include "engine/base/DataError.h"

#include <fmt/core.h>

#include <cfloat>
#include <cmath>

namespace engine {

DataReader::DataReader(const DataReader& parent, const Json& json, std::string_view name, std::size_t index)
    : _json(&json), _parent(&parent), _name(name), _index(index), _unknownFields(parent._unknownFields), _resolver(parent._resolver) {}

DataReader DataReader::With(const ReferenceResolver& resolver) const {
    DataReader copy = *this;
    // Only the address is kept, so the resolver must outlive the copy and the readers made from
    // it.
    copy._resolver = &resolver;
    return copy;
}

std::optional<DataReader> DataReader::Find(std::string_view name) const {
    // A missing name gives nothing, but a value that is not an object fails in `members`. Of
    // duplicate names the first is found.
    for (const auto& [key, member] : members())
        if (key == name) return DataReader(*this, member, key, 0);
    return std::nullopt;
}

DataReader DataReader::operator[](std::string_view name) const {
    const std::optional<DataReader> member = Find(name);
    if (!member) Fail(fmt::format("\"{}\" is missing", name));
    return *member;
}

DataReader DataReader::Element(std::size_t index) const {
    // `size` also makes sure that this is a list.
    if (index >= size()) Fail("the list is too short");
    return {*this, _json->AsArray()[index], {}, index};
}

std::size_t DataReader::size() const {
    if (!_json->IsArray()) Fail("expected a list");
    return _json->AsArray().size();
}

const Json::Members& DataReader::members() const {
    if (!_json->IsObject()) Fail("expected an object");
    return _json->AsObject();
}

bool DataReader::Bool() const {
    if (!_json->IsBool()) Fail("expected true or false");
    return _json->AsBool();
}

std::int64_t DataReader::Integer(std::int64_t min, std::int64_t max) const {
    if (!_json->IsInteger()) Fail("expected a whole number");
    const std::int64_t value = _json->AsInteger();
    if (value < min || value > max) Fail(fmt::format("expected a number from {} to {}", min, max));
    return value;
}

double DataReader::Number() const {
    if (!_json->IsNumber()) Fail("expected a number");
    // The limit is that of a float, though the result is a double: 1e39 is refused.
    if (std::abs(_json->AsNumber()) > FLT_MAX) Fail("the number is too large");
    return _json->AsNumber();
}

const std::string& DataReader::String() const {
    if (!_json->IsString()) Fail("expected a string");
    return _json->AsString();
}

std::string DataReader::Place() const {
    if (!_parent) return std::string(_name);
    // The root's name is followed by a colon, deeper members by a dot: element 2 of "keys" in
    // "a.json" is "a.json: keys[2]", and its member "x" is "a.json: keys[2].x".
    const bool atTop = !_parent->_parent;
    if (_parent->_json->IsArray()) return fmt::format("{}{}[{}]", _parent->Place(), atTop ? ": " : "", _index);
    return fmt::format("{}{}{}", _parent->Place(), atTop ? ": " : ".", _name);
}

void DataReader::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", Place(), problem));
}

} // namespace engine
