#pragma once

namespace pumvale {

/// The stations of a new player's first customer, as they are numbered for the analytics.
enum class FirstVisitStep { SitAtDesk = 1, ChoosePlan, VipWaits, VipStarts, VipEnds, Clean, PickMoney, BuildRoom, BackAtDesk };

/// Reports the step, unless the first visit is over.
void ReportFirstVisit(FirstVisitStep step);

} // namespace pumvale
