#pragma once

#include "engine/base/DataError.h"
#include "engine/base/DataReader.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Resources.h"

#include <array>
#include <deque>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace engine {

template <class T>
void ReadValue(const DataReader& data, T& value);
template <class T>
Json ToJson(const T& value);

/// Lets a component or a plain record list its fields once, for reading and for writing:
///
///     void RidesInst::Describe(engine::Fields& field) {
///         field("numSlot", numSlot);
///     }
///
/// A field that the data leaves out keeps its value. Fields may be: bool, numbers, strings, enumerations (read by name or number,
/// written as numbers), vectors of the maths library, a `Quat` (as Euler angles), a `Rect`, `Json`, other records, `std::vector`,
/// `std::deque`, `std::array`, `std::optional`, `std::map` with string or enumeration keys, a `Ref` (as a path), a `std::shared_ptr` to a
/// resource (as its path), and any type with a `static T Read(const DataReader&)`, such as `Color`, `Curve`, `Prefab` and `LayerMask`.
class Fields {
public:
    explicit Fields(const DataReader& data) : _blocks(&data, 1) {}
    /// Reads several objects as one; where they name the same field, the last holds.
    explicit Fields(std::span<const DataReader> blocks) : _blocks(blocks) {}
    explicit Fields(Json& output) : _output(&output) {}

    template <class T>
    void operator()(std::string_view name, T& value) {
        if (_output) {
            _output->Set(name, ToJson(value));
        } else if (const auto member = Take(name)) {
            ReadValue(*member, value);
        }
    }

    /// A field that the data must give.
    template <class T>
    void Required(std::string_view name, T& value) {
        Demand(name);
        (*this)(name, value);
    }

    /// While reading, refuses the data unless `holds`.
    void Check(bool holds, std::string_view problem) const;
    /// While reading, refuses a value of the field `name` below `least`, as a negative price or a count too small to play with. Where
    /// the value is an element of a list, `element` gives its indices, so that the message points at it.
    void AtLeast(std::string_view name, double value, double least, std::initializer_list<std::size_t> element = {}) const;
    /// The same for a value that must lie above `bound`, as a speed or a time that something is divided by.
    void Above(std::string_view name, double value, double bound, std::initializer_list<std::size_t> element = {}) const;
    /// `AtLeast` for each number of a list.
    template <class List>
    void EachAtLeast(std::string_view name, const List& list, double least) const {
        for (std::size_t i = 0; i < std::size(list); ++i) AtLeast(name, static_cast<double>(list[i]), least, {i});
    }
    /// While reading, refuses a list of the field `name` shorter than `least`.
    void MinLength(std::string_view name, std::size_t length, std::size_t least) const;
    /// Refuses the first member that no field took.
    void RefuseUnknown() const;

private:
    std::optional<DataReader> Take(std::string_view name);
    void Demand(std::string_view name) const;
    /// Refuses the data at the field `name`, or at an element of it, or where the field would be when the data leaves it out.
    /// `value`, when given, leads the problem.
    [[noreturn]] void FailAt(std::string_view name, std::initializer_list<std::size_t> element, std::optional<double> value,
                             std::string_view problem) const;

    std::span<const DataReader> _blocks;
    Json* _output = nullptr;
    std::vector<const Json*> _taken;
};

namespace detail {
template <class T, template <class...> class Template>
inline constexpr bool isA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool isA<Template<Args...>, Template> = true;
template <class T>
inline constexpr bool isArray = false;
template <class T, std::size_t n>
inline constexpr bool isArray<std::array<T, n>> = true;
template <class T>
concept ReadsItself = requires(T& value, const DataReader& data) {
    value = T::Read(data);
};
template <class T>
inline constexpr bool isGlmVector = false;
template <int n, class T>
inline constexpr bool isGlmVector<glm::vec<n, T>> = true;

template <class E>
E ReadEnumName(const DataReader& data, const std::string& name) {
    const std::optional<E> value = ParseEnum<E>(name);
    if (!value) data.Fail("unknown value \"" + name + "\"");
    return *value;
}

Object& ResolveReference(const DataReader& data, ReferenceResolver::Filter filter, const std::type_info& wanted);

template <class T>
void ReadReference(const DataReader& data, Ref<T>& value) {
    const auto isT = [](Object& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
    value = data.json().IsNull() ? nullptr : dynamic_cast<T*>(&ResolveReference(data, isT, typeid(T)));
}

template <class T>
void ReadResource(const DataReader& data, std::shared_ptr<T>& value) {
    value = data.json().IsNull() ? nullptr : Resources::Load<std::remove_const_t<T>>(data.String());
    if (!value && !data.json().IsNull()) data.Fail("there is no resource \"" + data.String() + "\"");
}

template <class Map>
void ReadMap(const DataReader& data, Map& map) {
    map.clear();
    for (const auto& [name, member] : data.members()) {
        if constexpr (std::is_enum_v<typename Map::key_type>)
            ReadValue(data[name], map[ReadEnumName<typename Map::key_type>(data, name)]);
        else
            ReadValue(data[name], map[name]);
    }
}

template <class T>
void ReadFixedList(const DataReader& data, T& list, int count) {
    if (std::cmp_not_equal(data.size(), count)) data.Fail("expected a list of " + std::to_string(count));
    for (int i = 0; i < count; ++i) ReadValue(data.Element(i), list[i]);
}
} // namespace detail

template <class T>
void ReadValue(const DataReader& data, T& value) {
    if constexpr (detail::ReadsItself<T>) {
        value = T::Read(data);
    } else if constexpr (std::is_same_v<T, Json>) {
        value = data.json();
    } else if constexpr (std::is_same_v<T, bool>) {
        value = data.Bool();
    } else if constexpr (std::is_integral_v<T>) {
        constexpr auto max = std::min<std::uint64_t>(std::numeric_limits<T>::max(), std::numeric_limits<std::int64_t>::max());
        value = static_cast<T>(data.Integer(std::numeric_limits<T>::min(), max));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(data.Number());
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = data.String();
    } else if constexpr (std::is_enum_v<T>) {
        value = data.json().IsString() ? detail::ReadEnumName<T>(data, data.String()) : static_cast<T>(data.Integer(INT32_MIN, INT32_MAX));
    } else if constexpr (detail::isGlmVector<T>) {
        detail::ReadFixedList(data, value, T::length());
    } else if constexpr (detail::isArray<T>) {
        detail::ReadFixedList(data, value, static_cast<int>(value.size()));
    } else if constexpr (std::is_same_v<T, Quat> || std::is_same_v<T, Rect>) {
        std::array<float, std::is_same_v<T, Quat> ? 3 : 4> n{};
        ReadValue(data, n);
        if constexpr (std::is_same_v<T, Quat>)
            value = FromEuler({n[0], n[1], n[2]});
        else
            value = {n[0], n[1], n[2], n[3]};
    } else if constexpr (detail::isA<T, std::vector> || detail::isA<T, std::deque>) {
        value.clear();
        for (std::size_t i = 0, count = data.size(); i < count; ++i) {
            typename T::value_type element{};
            ReadValue(data.Element(i), element);
            value.push_back(std::move(element));
        }
    } else if constexpr (detail::isA<T, std::optional>) {
        value.reset();
        if (!data.json().IsNull()) ReadValue(data, value.emplace());
    } else if constexpr (detail::isA<T, std::map>) {
        detail::ReadMap(data, value);
    } else if constexpr (detail::isA<T, Ref>) {
        detail::ReadReference(data, value);
    } else if constexpr (detail::isA<T, std::shared_ptr>) {
        detail::ReadResource(data, value);
    } else {
        data.members();
        Fields fields(data);
        value.Describe(fields);
        fields.RefuseUnknown();
    }
}

/// Only plain data is written; references, resources and the like come out as null.
template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (detail::isGlmVector<T>) {
        Json::Array list;
        for (int i = 0; i < T::length(); ++i) list.emplace_back(value[i]);
        return list;
    } else if constexpr (detail::isA<T, std::vector> || detail::isA<T, std::deque> || detail::isArray<T>) {
        Json::Array list;
        for (const typename T::value_type& element : value) list.push_back(ToJson(element));
        return list;
    } else if constexpr (detail::isA<T, std::optional>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (detail::isA<T, std::map>) {
        Json object = Json::Members();
        for (const auto& [key, member] : value) {
            if constexpr (std::is_enum_v<typename T::key_type>)
                object.Set(EnumName(key), ToJson(member));
            else
                object.Set(key, ToJson(member));
        }
        return object;
    } else if constexpr (requires(T & record, Fields & fields) { record.Describe(fields); }) {
        Json object = Json::Members();
        Fields fields(object);
        const_cast<T&>(value).Describe(fields); // Writing only looks at the fields.
        return object;
    } else {
        return {};
    }
}

template <class T>
T ReadAs(const DataReader& data) {
    T value{};
    ReadValue(data, value);
    return value;
}

/// A record or a list from JSON text. Throws a `DataError` that names `source`.
template <class T>
T FromJsonText(std::string_view text, std::string_view source, UnknownFields unknownFields = UnknownFields::Refuse) {
    const Json json = Json::Parse(text, source);
    return ReadAs<T>(DataReader(json, source, unknownFields));
}

} // namespace engine
