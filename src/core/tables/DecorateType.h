#pragma once

namespace pumvale {

/// What a decoration changes in the room, which also decides its bonus.
enum class DecorateType {
    RidesSkin1 = 1,
    RidesSkin2,
    RidesSkin3,
    Ground1,
    Ground2,
    Ground3,
    TowelRack,
    Wardrobe,
    TableAndWater,
    DumbbellRack,
};

} // namespace pumvale
