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
        field.MinLength("arrTicketPrice", arrTicketPrice.size(), 2);
        field.MinLength("arrRidesUseNum", arrRidesUseNum.size(), 1);
        field.MinLength("arrRidesPriceRate", arrRidesPriceRate.size(), 1);
        field.EachAtLeast("arrTicketPrice", arrTicketPrice, 0);
        // A machine that is never used up never breaks.
        field.EachAtLeast("arrRidesUseNum", arrRidesUseNum, 1);
        field.EachAtLeast("arrRidesPriceRate", arrRidesPriceRate, 0);
        field.AtLeast("gemNum", gemNum, 0);
    }
};

} // namespace pumvale
