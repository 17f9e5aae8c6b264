#pragma once

#include "management/DataAsset.h"
#include "management/staff/StaffType.h"

namespace pumvale {

/// The gym's price table.
struct TicketPriceData : DataAsset<TicketPriceData> {
    /// The entrance ticket by level. Entry 0 is never read.
    std::vector<int> arrTicketPrice;
    /// By skin: the uses before a machine breaks, and its income rate.
    std::vector<int> arrRidesUseNum;
    std::vector<int> arrRidesPriceRate;
    /// The gem price of a build.
    int gemNum = 2;
    /// The kinds of staff in the staff window, in its order.
    std::vector<StaffType> arrStaff;

    void Describe(engine::Fields& field) {
        field("arrTicketPrice", arrTicketPrice);
        field.Required("arrRidesUseNum", arrRidesUseNum);
        field("arrRidesPriceRate", arrRidesPriceRate);
        field("gemNum", gemNum);
        field("arrStaff", arrStaff);
    }
};

} // namespace pumvale
