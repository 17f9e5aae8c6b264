#pragma once

#include "foundation/extend/Collections.h"
#include "management/DataAsset.h"

namespace pumvale {

/// A room's prices and counts at one level.
struct RoomData {
    int ticketPrice = 0;
    /// What a workout pays.
    int fitnessPrice = 0;
    /// What a VIP throws for each tap.
    int vip_FitnessPrice = 0;
    /// The value of a thrown note.
    int moneyValue = 0;
    /// The repetitions of a workout.
    int fitnessCount = 0;
    int vip_FitnessCount = 0;

    void Describe(engine::Fields& field) {
        field("ticketPrice", ticketPrice);
        field("fitnessPrice", fitnessPrice);
        field("vip_FitnessPrice", vip_FitnessPrice);
        field("moneyValue", moneyValue);
        field("fitnessCount", fitnessCount);
        field("vip_FitnessCount", vip_FitnessCount);
        for (const auto& [name, value] : {std::pair("ticketPrice", ticketPrice),
                                          {"fitnessPrice", fitnessPrice},
                                          {"vip_FitnessPrice", vip_FitnessPrice},
                                          {"moneyValue", moneyValue},
                                          {"fitnessCount", fitnessCount},
                                          {"vip_FitnessCount", vip_FitnessCount}})
            field.AtLeast(name, value, 0);
    }
};

/// A room's data for each of its levels.
struct RoomDataList : DataAsset<RoomDataList> {
    std::vector<RoomData> roomDataList;

    const RoomData& GetRoomData(int idx) const { return QuonListExtend::ClampedAt(roomDataList, idx); }

    void Describe(engine::Fields& field) {
        field("roomDataList", roomDataList);
        field.Check(!roomDataList.empty(), "a room needs at least one level");
    }
};

} // namespace pumvale
