#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

class DataReader;

/// The number of a layer. "Default" 0, "TransparentFX" 1, "IgnoreRaycast" 2, "Water" 4 and "UI" 5 are built in;
/// any other name takes the next free number when it is first used.
int LayerByName(std::string_view name);

/// A set of layers. In data it is "Everything", a list of names, or `{"except": [names]}`.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static LayerMask Read(const DataReader& data);
    bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    friend bool operator==(LayerMask, LayerMask) = default;
};

} // namespace engine
