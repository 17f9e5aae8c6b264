/*
 * Sends a first-visit step's number to the analytics for as long as the FIRST_FITNESS setting is
 * still 0.
 */
#include "management/guide/FirstVisit.h"

#include "core/config/PrefsDef.h"
#include "engine/storage/Settings.h"
#include "services/analytics/AnalysticsUtil.h"

namespace pumvale {

void ReportFirstVisit(FirstVisitStep step) {
    if (engine::Settings::GetInt(PrefsDef::FIRST_FITNESS) == 0) AnalysticsUtil::CollectGuild(static_cast<int>(step));
}

} // namespace pumvale
