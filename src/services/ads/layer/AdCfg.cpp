/*
 * Binds the members of each advert configuration record to their keys by handing name and member
 * to an `engine::Fields`. The records nest: `AdCfg` lists placements, groups and units, and those
 * first two list briefs of their own. A key and its member have to change together, or the
 * configuration no longer reaches the member.
 */
#include "services/ads/layer/AdCfg.h"

#include "engine/base/Fields.h"

namespace pumvale {

void AdUnitRawData::Describe(engine::Fields& field) {
    field("reqcd", reqcd);
    field("code", code);
    field("unit", unit);
    field("delay", delay);
    field("delayRatio", delayRatio);
    field("weight", weight);
    field("platform", platform);
    // `adChannel` and `adType` have no key: `ADUtil::FormatAdCfg` works them out from these two
    // strings.
    field("format", format);
}

void AdUnitBrief::Describe(engine::Fields& field) {
    field("unit", unit);
    field("weight", weight);
}

void AdGroupRawData::Describe(engine::Fields& field) {
    field("code", code);
    field("policy", policy);
    field("limits", limits);
    field("cooldown", cooldown);
    field("units", units);
}

void AdGroupBrief::Describe(engine::Fields& field) {
    field("group", group);
    field("policy", policy);
    field("weight", weight);
}

void AdSceneInfo::Describe(engine::Fields& field) {
    field("code", code);
    field("interval", interval);
    field("groups", groups);
    // Each country variant is an `AdSceneInfo` too, so this description applies to itself one
    // level down.
    field("countries", countries);
}

void AdCfg::Describe(engine::Fields& field) {
    field("admobApp", admobApp);
    field("huaweiApp", huaweiApp);
    field("maxApplovinApp", maxApplovinApp);
    field("vivoRpkApp", vivoRpkApp);
    field("oppoRpkApp", oppoRpkApp);
    field("huaweiRpkApp", huaweiRpkApp);
    field("tiktokApp", tiktokApp);
    field("toponApp", toponApp);
    field("miniApp", miniApp);
    field("oppoApkApp", oppoApkApp);
    field("vivoApkApp", vivoApkApp);
    field("gdRpkApp", gdRpkApp);
    field("drovixApp", drovixApp);
    field("unitStandLoadSec", unitStandLoadSec);
    field("fbBannerAutoRefreshSec", fbBannerAutoRefreshSec);
    field("scenes", scenes);
    field("groups", groups);
    field("units", units);
}

} // namespace pumvale
