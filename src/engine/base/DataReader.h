#pragma once

#include "engine/base/Json.h"
#include "engine/base/Object.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Turns the paths in a file into the objects that they name.
class ReferenceResolver {
public:
    using Filter = bool (*)(Object&);

    /// The first thing at `path` that passes the filter, or null.
    virtual Object* Resolve(std::string_view path, Filter filter) const = 0;

protected:
    ~ReferenceResolver() = default;
};

/// Whether a member that no field takes is an error. It is in our own assets; saved and foreign texts may hold more than we know.
enum class UnknownFields { Refuse, Ignore };

/// A place in a JSON document, which can say where it is when something there is wrong. It must not outlive its parent.
class DataReader {
public:
    DataReader(const Json& json, std::string_view source, UnknownFields unknownFields = UnknownFields::Refuse)
        : _json(&json), _name(source), _unknownFields(unknownFields) {}

    const Json& json() const { return *_json; }
    UnknownFields unknownFields() const { return _unknownFields; }
    const ReferenceResolver* resolver() const { return _resolver; }
    /// The same place, with a way to follow the references in it.
    DataReader With(const ReferenceResolver& resolver) const;

    std::optional<DataReader> Find(std::string_view name) const;
    /// A member that must be there.
    DataReader operator[](std::string_view name) const;
    DataReader Element(std::size_t index) const;
    /// The number of elements of what must be an array.
    std::size_t size() const;
    /// The members of what must be an object.
    const Json::Members& members() const;

    bool Bool() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    double Number() const;
    const std::string& String() const;

    /// As "scenes/Gym.json: objects[2].position".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    DataReader(const DataReader& parent, const Json& json, std::string_view name, std::size_t index);

    const Json* _json;
    const DataReader* _parent = nullptr;
    std::string_view _name;
    std::size_t _index = 0;
    UnknownFields _unknownFields;
    const ReferenceResolver* _resolver = nullptr;
};

} // namespace engine
