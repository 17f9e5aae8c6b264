/*
 * Connects the ads layer to its host: it keeps the hooks that Init is given, the clock that
 * OnUpdate advances, and the conversions from configuration text to enumerators. FormatAdCfg has
 * to run before units are built, because GenUnit goes by the channel that it fills in. The rest
 * are small shared rules, such as the load time-out and the daily show counts.
 */
#include "services/ads/layer/ADUtil.h"

#include "services/ads/broker/GgoAdBroker.h"
#include "services/ads/layer/ADCenter.h"
#include "services/ads/layer/ADUnitBase.h"
#include "services/ads/layer/AdReqCenter.h"
#include "services/sdk/ThirdSDK.h"
#include "services/sdk/inner/InternalEventManager.h"

#include <cctype>
#include <span>

namespace pumvale {

namespace {
/// By `AD_TYPE`.
constexpr std::string_view FORMAT_NAMES[] = {"banner", "interstitial", "reward.video", "native", "native.interstitial", "native.banner"};

/// The enumerator whose name, in any case, this is.
template <class E>
E Lookup(std::span<const std::string_view> names, std::string_view name, E otherwise) {
    // The letter is taken as unsigned because tolower is undefined for negative values other than
    // EOF.
    const auto lower = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
    // Lower-casing applies to the given name alone, so "AdMob" matches "admob", but a table entry
    // must itself be written in lower case.
    const auto found = std::ranges::find_if(names, [&](std::string_view known) { return std::ranges::equal(name, known, {}, lower); });
    // The position in the table becomes the enumerator, so both must keep the same order.
    return found == names.end() ? otherwise : static_cast<E>(found - names.begin());
}

bool Contains(const AdGroupRawData& info, AD_TYPE type) {
    return std::ranges::any_of(info.units, [type](const AdUnitBrief& brief) {
        // A unit that has not been built counts as absent, so the answer holds only once
        // BuildUnits has run.
        const ADUnitBase* unit = ADUnitBase::FetchUnit(brief.unit);
        return unit && unit->type() == type;
    });
}
} // namespace

void ADUtil::Init(ADExternalHandleDef::calleeMainThread threadMain, ADExternalHandleDef::calleeFetchMainCamera fetchMainCamera,
                  ADExternalHandleDef::calleePipelineInovke pipelineInvoke) {
    calleeMainThread = std::move(threadMain);
    calleeFetchMainCamera = std::move(fetchMainCamera);
    calleePipleInvoke = std::move(pipelineInvoke);
    calleeADDataCollect = &DefaultCollectAD;
    calleeMainTicker += {&AdReqCenter::inst(), &AdReqCenter::OnTicker};
}

void ADUtil::OnUpdate(double secFromStar) {
    // The clock moves before the ticker runs, so that everything called from it sees this frame's
    // time.
    realtimeSinceStartup = secFromStar;
    calleeMainTicker();
}

void ADUtil::FormatAdCfg(AdCfg& cfg) {
    CountryDiffCvt(cfg);
    // A missing or non-positive limit leaves the present one in force.
    if (cfg.unitStandLoadSec > 0) _unitLoadOvertimeSec = cfg.unitStandLoadSec;
    for (AdUnitRawData& unit : cfg.units) {
        unit.adChannel = Name2AD_CHANNEL(unit.platform);
        unit.adType = Name2AD_TYPE(unit.format);
    }
}

void ADUtil::CountryDiffCvt(AdCfg& cfg) {
    const std::string country = ThirdSDK::inst().GetCurFixedCountryCode();
    for (AdSceneInfo& scene : cfg.scenes) {
        // A scene with a variant for the current country takes over its interval and groups;
        // without one it keeps its own.
        const auto variant = std::ranges::find(scene.countries, country, &AdSceneInfo::code);
        if (variant == scene.countries.end()) continue;
        scene.interval = variant->interval;
        scene.groups = variant->groups;
        // The variant lives inside this list, so the list may be cleared only after its values
        // have been copied.
        scene.countries.clear();
    }
}

AD_CHANNEL ADUtil::Name2AD_CHANNEL(std::string_view name) {
    // An unknown platform name falls back to GOOGLE, whereas an unknown format below becomes NONE.
    return Lookup(ADUnitBase::AD_CHANNEL_NAME, name, AD_CHANNEL::GOOGLE);
}

AD_TYPE ADUtil::Name2AD_TYPE(std::string_view name) {
    return Lookup(FORMAT_NAMES, name, AD_TYPE::NONE);
}

bool ADUtil::ContainBanner(const AdGroupRawData& info) {
    return Contains(info, AD_TYPE::BANNER) || Contains(info, AD_TYPE::NATIVE_BANNER);
}

bool ADUtil::ContainNative(const AdGroupRawData& info) {
    return Contains(info, AD_TYPE::NATIVE);
}

std::unique_ptr<ADUnitBase> ADUtil::GenUnit(const AdUnitRawData& info) {
    // Units of other channels are not created, and BuildUnits drops their records.
    return info.adChannel == AD_CHANNEL::GOOGLE ? GgoAdBroker::GenUnit(info) : nullptr;
}

bool ADUtil::IsUnitLoadOvertime(double startSec) {
    // The first test excludes NEVER, which marks a request still waiting in the queue. With a
    // limit of 20 and a start at 100, the load is overdue after 120, not at 120 itself.
    return startSec > 0 && realtimeSinceStartup - startSec > _unitLoadOvertimeSec;
}

int ADUtil::FetchDailyShowCntInScene(const std::string& sceneName, const std::string& groupName) {
    // The key must be formed exactly as in ShowOnceInScene4DailySave, or the count read would not
    // be the one raised. Scene "home" and group "g1" give "home_g1".
    return calleeDailyShowCnt(sceneName + "_" + groupName);
}

void ADUtil::ShowOnceInScene4DailySave(const std::string& sceneName, const std::string& groupName) {
    calleeShowOnce4DailySave(sceneName + "_" + groupName);
}

std::string_view ADUtil::GetSceneCheckResult(std::string_view newResult, std::string_view old) {
    // Across a scene's groups "add" outranks "cd", and "cd" outranks the rest. So "exist" after
    // "cd" stays "cd", and "exist" after "no_group" becomes "exist".
    for (const std::string_view result : {"add", "cd"})
        if (newResult == result || old == result) return result;
    return "exist";
}

void ADUtil::DefaultCollectAD(const AdEvent& event) {
    // Init installs this as the collector, so it receives the units' reports unless another is
    // assigned.
    ThirdInnerSdk::InternalEventManager::inst().CollectAdData(event);
}

void ADUtil::CloseAllBanner() {
    ADCenter::RemoveAllBanner();
}

void ADUtil::DevAdmobTestDevice(const std::string& device) {
    GgoAdBroker::DEV_TEST_DEVICE = device;
}

} // namespace pumvale
