#pragma once

#include "engine/base/DataError.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace pumvale {

/// Owns the units, the groups or the placements, each under its code.
template <class T>
class AdRegistry {
public:
    /// A code that is taken is a mistake in the configuration.
    void Add(const std::string& code, std::unique_ptr<T> item) {
        if (!_items.emplace(code, std::move(item)).second) throw engine::DataError("advert code \"" + code + "\" occurs twice");
    }

    T* Find(std::string_view code) const {
        const auto found = _items.find(code);
        return found == _items.end() ? nullptr : found->second.get();
    }

    void Clear() { _items.clear(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::map<std::string, std::unique_ptr<T>, std::less<>> _items;
};

} // namespace pumvale
