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

} // namespace pumvale
