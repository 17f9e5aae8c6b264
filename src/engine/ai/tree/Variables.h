#pragma once

#include "engine/base/DataError.h"

#include <any>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The named values that the tasks of one behaviour tree share. A variable is made, with its type, when it is first named.
class Variables {
public:
    /// The reference stays good for as long as the tree lives. Throws `DataError` when the name is already taken by another type.
    template <class T>
    T& Get(std::string_view name) {
        auto found = _values.find(name);
        if (found == _values.end()) found = _values.emplace(name, T{}).first;
        T* value = std::any_cast<T>(&found->second);
        if (!value) throw DataError("the variable \"" + found->first + "\" is used with two types");
        return *value;
    }

private:
    std::map<std::string, std::any, std::less<>> _values;
};

} // namespace engine
