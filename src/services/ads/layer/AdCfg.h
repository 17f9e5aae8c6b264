#pragma once

#include <string>
#include <vector>

namespace engine {
class Fields;
}

namespace pumvale {

enum class AD_CHANNEL {
    GOOGLE,
    HUAWEI,
    MAXAPPLOVIN,
    VIVORPK,
    OPPORPK,
    HUAWEIRPK,
    TIKTOK,
    TOPON,
    MINIGAME,
    OPPOAPK,
    VIVOAPK,
    GDRPK,
    DROVIX,
    NONE
};
enum class AD_TYPE { BANNER, INTERSTITIAL, VIDEO, NATIVE, NATIVE_INTERSTITIAL, NATIVE_BANNER, NONE };
enum class GROUP_POLICY { NONE, SEQUENCE, DAILY_CNT_LIMIT, END };

/// One thing that the advert network can load.
struct AdUnitRawData {
    /// Seconds to wait after an error before asking again.
    float reqcd = 0;
    std::string code;
    /// The network's id for it.
    std::string unit;
    float delay = 0;
    float delayRatio = 0;
    /// Among waiting requests, the heaviest loads first.
    int weight = 0;
    std::string platform;
    std::string format;

    // Worked out from `platform` and `format`.
    AD_CHANNEL adChannel = AD_CHANNEL::GOOGLE;
    AD_TYPE adType = AD_TYPE::BANNER;

    void Describe(engine::Fields& field);
};

/// A unit's entry in a group.
struct AdUnitBrief {
    std::string unit;
    int weight = 0;

    void Describe(engine::Fields& field);
};

/// Units that stand in for each other, in the order in which they are tried.
struct AdGroupRawData {
    std::string code;
    int policy = 0;
    int limits = 0;
    /// Seconds between shows. Groups with the same value share one timer.
    int cooldown = 0;
    std::vector<AdUnitBrief> units;

    void Describe(engine::Fields& field);
};

/// A group's entry in a placement.
struct AdGroupBrief {
    std::string group;
    GROUP_POLICY policy = GROUP_POLICY::NONE;
    /// With `DAILY_CNT_LIMIT`, the most shows in a day.
    int weight = 0;

    void Describe(engine::Fields& field);
};

/// A placement, or its variant for the country whose code it carries.
struct AdSceneInfo {
    std::string code;
    int interval = 0;
    std::vector<AdGroupBrief> groups;
    std::vector<AdSceneInfo> countries;

    void Describe(engine::Fields& field);
};

/// The advert configuration, as in "cfg/AdCfg".
struct AdCfg {
    std::string admobApp, huaweiApp, maxApplovinApp, vivoRpkApp, oppoRpkApp, huaweiRpkApp, tiktokApp, toponApp, miniApp, oppoApkApp,
        vivoApkApp, gdRpkApp, drovixApp;
    /// A unit's load time-out, if above 0.
    float unitStandLoadSec = 0;
    float fbBannerAutoRefreshSec = 0;
    std::vector<AdSceneInfo> scenes;
    std::vector<AdGroupRawData> groups;
    std::vector<AdUnitRawData> units;

    void Describe(engine::Fields& field);
};

} // namespace pumvale
