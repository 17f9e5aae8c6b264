/*
 * Turns advert data into analytics events and keeps two sums of advert revenue: one that is sent
 * and reset in lumps, and a running total that triggers app events as it passes set marks. Both
 * sums are restored from the settings by Init, which must therefore run before revenue is
 * collected, and are saved after each payment. Listeners for link, cross-promotion and app set id
 * events report where the install came from.
 */
#include "services/sdk/inner/InternalEventManager.h"

#include "engine/base/Text.h"
#include "engine/storage/Settings.h"
#include "services/sdk/AdEvent.h"
#include "services/sdk/inner/FacebookSDK.h"
#include "services/sdk/inner/InnerSdk.h"
#include "services/sdk/inner/InternalPrefsDef.h"

#include <fmt/format.h>

namespace pumvale::ThirdInnerSdk {

using engine::Json;
using engine::Settings;

namespace {
constexpr std::string_view IGNORE_EVT_LIST = "ad_check,ad_request,ad_error,ad_scene_show";
/// Revenue is reported in lumps of at least this many dollars.
constexpr double REVENUE_THRESHOLD = 0.01;

void Send(const std::string& eventName, Json::Members params) {
    ThirdSDK::inst().SendAnalyticsEvent(eventName, std::move(params));
}
} // namespace

void InternalEventManager::Init() {
    // The exchange returns the old flag. A second pass would add the listeners again and overwrite
    // the sums with the stored floats.
    if (std::exchange(_isInitComplete, true)) return;
    ThirdEvent::inst().AddListener(TET_FB_DEEP_LINK_URL_FIRST_GET, &OnFbDeepLinkFirstGetEvent);
    ThirdEvent::inst().AddListener(TET_GET_APP_SET_ID, &OnGetAppSetIdEvent);
    ThirdEvent::inst().AddListener(TET_QUON_CROSS_URL, &OnQuonCrossUrlEvent);
    _totalAccumulatePaid = Settings::GetFloat(InternalPrefsDef::TOTAL_ACCUMULATE_PAID);
    _prevAccumulatePaid = Settings::GetFloat(InternalPrefsDef::THRESHOLD_INDEX);
    for (const std::string_view name : engine::Split(IGNORE_EVT_LIST, ',')) _ignoreEvents.emplace(name);
}

void InternalEventManager::CollectAdData(const AdEvent& event) {
    // Leaves before the revenue step, so an ignored event adds nothing to either sum.
    if (_ignoreEvents.contains(event.strEvent)) return;

    Json::Members params{{"source", event.source}, {"unit", event.unit}};
    // A field equal to that of a default AdEvent counts as unset and is left out of the event.
    const auto addIfSet = [&, unset = AdEvent()](const char* name, auto AdEvent::*field) {
        if (event.*field != unset.*field) params.emplace_back(name, event.*field);
    };
    addIfSet("reason", &AdEvent::reason);
    addIfSet("load_sec", &AdEvent::loadSec);
    addIfSet("game_name", &AdEvent::game);
    addIfSet("fcnt", &AdEvent::fcnt);
    addIfSet("ftotal", &AdEvent::ftotal);
    addIfSet("scene", &AdEvent::scene);
    addIfSet("group", &AdEvent::group);
    addIfSet("adType", &AdEvent::adType);

    // A paid type of 0 means that no revenue is counted, whatever the value says. Otherwise both
    // sums are updated before the advert's own event is sent.
    if (event.paidType != 0) {
        params.emplace_back("paidType", event.paidType);
        params.emplace_back("paidValue", event.paidValue);
        CheckSendAdAccumulatePaid(event.paidValue);
        SaveTotalAccumulatePaid(event.paidValue);
    }
    Send(event.strEvent, std::move(params));
}

void InternalEventManager::CheckSendAdAccumulatePaid(double paid) {
    _prevAccumulatePaid += paid;
    // The whole sum goes out, not just the threshold. Payments of 0.004 leave 0.004, then 0.008,
    // and the third sends about 0.012 and starts again from 0.
    if (_prevAccumulatePaid >= REVENUE_THRESHOLD)
        Send("Total_Ads_Revenue_001", {{"currency", "USD"}, {"value", std::exchange(_prevAccumulatePaid, 0)}});
    // Saved even when nothing was sent, so small amounts carry over to the next run.
    Settings::SetFloat(InternalPrefsDef::THRESHOLD_INDEX, static_cast<float>(_prevAccumulatePaid));
}

void InternalEventManager::SaveTotalAccumulatePaid(double paid) {
    // Needs the total from before this payment, so it must come ahead of the addition.
    CheckSendAdPaidEvent(_totalAccumulatePaid, _totalAccumulatePaid + paid);
    _totalAccumulatePaid += paid;
    Settings::SetFloat(InternalPrefsDef::TOTAL_ACCUMULATE_PAID, static_cast<float>(_totalAccumulatePaid));
}

void InternalEventManager::AddAdPaidSentEventParam(float checkPaid, std::uint32_t limitSec, const std::string& eventName) {
    // Entries are not compared, so one added twice sends its event twice.
    _lstSendEventParam.push_back({checkPaid, limitSec, eventName});
}

void InternalEventManager::CheckSendAdPaidEvent(double prevPaid, double curPaid) const {
    ThirdSDK& sdk = ThirdSDK::inst();
    for (const auto& [checkPaid, limitSec, eventName] : _lstSendEventParam) {
        // The sum is made in 64 bits so that a large limit cannot wrap round. Installed at 1000
        // with a limit of 86400, an event may still go out at 87400 but not at 87401.
        const bool tooLate = limitSec != 0 && std::uint64_t{sdk.utcInstallTime()} + limitSec < sdk.GetUtcSecond();
        // With a mark of 0.25, a payment that lifts the total from 0.2 to 0.3 sends the event. The
        // next one starts above the mark and does not.
        if (!tooLate && prevPaid < checkPaid && checkPaid < curPaid) sdk.SendFacebookAnalyticsEvent("fb_" + eventName);
    }
}

std::string InternalEventManager::GetLTVThresholdEventName(int index) {
    // Index 0 gives Top50, 1 gives Top40 and 4 gives Top10; an index outside 0 to 4 gives an empty
    // name.
    return index >= 0 && index <= 4 ? fmt::format("AdLTV_OneDay_Top{}Percent", 50 - 10 * index) : "";
}

void InternalEventManager::OnFbDeepLinkFirstGetEvent(const Json& obj) {
    // TextOf turns a value that is no text into an empty one, so AsString is reached only for real
    // text.
    if (!TextOf(obj).empty()) Send("from_ad", {{"source", FacebookSDK::FormatDLinkUrl(obj.AsString())}, {"ad_network", "fb"}});
}

void InternalEventManager::OnQuonCrossUrlEvent(const Json& obj) {
    Send("from_quonbrix", {{"source", TextOf(obj)}});
}

void InternalEventManager::OnGetAppSetIdEvent(const Json& obj) {
    if (TextOf(obj).empty()) return;
    Send("S_ASCRIBE_INFO", {{"app_set_id", obj}});
    // Stores only a mark that an id was reported, not the id itself.
    Settings::SetInt(InternalPrefsDef::APP_SET_ID, 1);
}

} // namespace pumvale::ThirdInnerSdk
