#pragma once

#include "engine/base/Fields.h"

namespace pumvale {

/// Makes the record `T` a resource: a JSON file that a component's field names by its path.
template <class T>
struct DataAsset {
    static constexpr std::string_view EXTENSIONS[] = {".json"};

    static std::shared_ptr<T> FromFile(const std::filesystem::path& file) {
        return std::make_shared<T>(engine::FromJsonText<T>(engine::ReadFile(file), engine::Resources::DisplayName(file)));
    }
};

/// The entry at `index`, or the nearest that there is: a save may name a level or a skin that the table no longer has.
template <class T>
const T& ClampedAt(const std::vector<T>& table, int index) {
    return table.at(std::max(std::min(index, static_cast<int>(table.size()) - 1), 0));
}

} // namespace pumvale
