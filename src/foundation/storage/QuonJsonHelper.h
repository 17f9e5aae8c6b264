#pragma once

#include "engine/base/Fields.h"

#include <string>
#include <string_view>
#include <vector>

/// Lists as stored JSON: an object whose one member is the array, as in `{"Items":[1,2,3]}`.
namespace pumvale::QuonJsonHelper {

template <class T>
struct ArryWrapper {
    std::vector<T> Items;

    void Describe(engine::Fields& field) { field.Required("Items", Items); }
};

/// The value with a line for each member and element.
std::string Indented(const engine::Json& json);

/// Throws `engine::DataError` for a text of another shape.
template <class T>
std::vector<T> FromJson(std::string_view json) {
    return engine::FromJsonText<ArryWrapper<T>>(json, "list", engine::UnknownFields::Ignore).Items;
}

template <class T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    const engine::Json json = engine::ToJson(ArryWrapper<T>{array});
    return prettyPrint ? Indented(json) : json.Dump();
}

} // namespace pumvale::QuonJsonHelper
