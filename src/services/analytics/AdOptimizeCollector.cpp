/*
 * Looks up a finished game in three tables, one for each SDK, and sends the event found there, if
 * any.
 */
#include "services/analytics/AdOptimizeCollector.h"

#include "services/analytics/AnalysticsUtil.h"

#include <fmt/core.h>

namespace pumvale {

void AdOptimizeCollector::OnGameEnd(int lv, int type) {
    // Type 3 at level 12 gives "3_12,", with the comma as part of the key.
    const auto collect = [key = fmt::format("{}_{},", type, lv)](const auto& table, int typeSdk) {
        if (const auto found = table.find(key); found != table.end()) AnalysticsUtil::CollectEvent(found->second, typeSdk);
    };
    collect(FACEBOOK_EVT, AnalysticsUtil::SDK_APP_EVENTS);
    collect(SIGNULAR_EVT, AnalysticsUtil::SDK_ATTRIBUTION);
    collect(FIREBASE_EVT, AnalysticsUtil::SDK_ANALYTICS);
}

} // namespace pumvale
