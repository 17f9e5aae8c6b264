/*
 * Works out when an install report would be due, and passes advert events on to three analytics
 * channels. InitStartTime must run before IsCanSend, which compares the start time it stores with
 * the time of installation.
 */
#include "services/sdk/inactive/DormantCollectors.h"

#include "engine/base/Text.h"
#include "engine/storage/Settings.h"
#include "services/sdk/inner/InnerSdk.h"
#include "services/sdk/inner/InternalPrefsDef.h"

namespace pumvale::ThirdInnerSdk {

namespace {
// 604800 seconds, a week.
constexpr std::int64_t MAX_INSTALL_AGE_SEC = 7 * 24 * 3600;
constexpr std::int64_t MAX_COLLECT_DELAY_SEC = 3600;
} // namespace

void CollectInfomationManager::InitStartTime() {
    const auto stored = engine::ParseNumber<std::uint32_t>(engine::Settings::GetString(InternalPrefsDef::COLLECT_INIT_TIME));
    // The first start is kept in the settings, so later runs reuse it. Missing or unparsable text
    // counts as a first start and is replaced below.
    collectInitTime = stored.value_or(ThirdSDK::inst().GetUtcSecond());
    if (!stored) engine::Settings::SetString(InternalPrefsDef::COLLECT_INIT_TIME, std::to_string(collectInitTime));
}

bool CollectInfomationManager::IsCanSend() const {
    // Held in 64 signed bits, so that a start time before the installation gives a negative
    // difference instead of wrapping round.
    const std::int64_t installed = ThirdSDK::inst().utcInstallTime();
    // Three conditions must hold: no sent flag, an install at most a week old, and a first start
    // within an hour of it. A first start 3601 seconds after installing rules the report out for
    // good.
    return !engine::Settings::HasKey(InternalPrefsDef::COLLECT_SEND_FLAG) &&
           ThirdSDK::inst().GetUtcSecond() - installed <= MAX_INSTALL_AGE_SEC && collectInitTime - installed <= MAX_COLLECT_DELAY_SEC;
}

void AdProfileManager::InitControl() {
    ThirdEvent::inst().AddListener(TET_ADMOB_AD_SHOW, {this, &AdProfileManager::OnAdMobAdShowEvent});
}

void AdProfileManager::SendAdShowEvent(const std::string& eventName) {
    // Two channels get a prefixed name: "x" goes out as "fb_x" and "sgl_x", then plain.
    ThirdSDK::inst().SendFacebookAnalyticsEvent("fb_" + eventName);
    ThirdSDK::inst().SendSingularAnalyticsEvent("sgl_" + eventName);
    ThirdSDK::inst().SendAnalyticsEvent(eventName);
}

} // namespace pumvale::ThirdInnerSdk
