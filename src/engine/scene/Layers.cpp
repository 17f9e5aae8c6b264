/*
 * Numbers layers by their place in one growing table of names and packs those numbers into 32-bit
 * masks.
 */
#include "engine/scene/Layers.h"

#include "engine/base/Fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {

int LayerByName(std::string_view name) {
    constexpr std::size_t MAX_LAYERS = 32;
    static std::vector<std::string> names{"Default", "TransparentFX", "IgnoreRaycast", "Unused", "Water", "UI"};

    const auto index = static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
    // Only a new name can reach this index, so known names still resolve when the table is full.
    if (index == MAX_LAYERS) throw DataError(fmt::format("no room for another layer, \"{}\"", name));
    if (index == names.size()) names.emplace_back(name);
    return static_cast<int>(index);
}

LayerMask LayerMask::Read(const DataReader& data) {
    if (data.json() == Json("Everything")) return {};
    // Inverts the inner mask: {"except": ["Water"]} reads 1 << 4 and gives 0xFFFFFFEF.
    if (data.json().IsObject()) return {~Read(data["except"]).bits};
    LayerMask mask{0};
    for (const std::string& name : ReadAs<std::vector<std::string>>(data)) mask.bits |= 1u << LayerByName(name);
    return mask;
}

} // namespace engine
