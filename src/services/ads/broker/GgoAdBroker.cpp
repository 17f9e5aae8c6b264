/*
 * Starts the advert network and makes a unit for each supported format. Completion of the start is
 * recorded in hasInitialize and then announced as events, the second of which sets AdLabor going
 * through AdAgent.
 */
#include "services/ads/broker/GgoAdBroker.h"

#include "platform/Services.h"
#include "services/ads/broker/GgoBannerView.h"
#include "services/ads/broker/GgoFullScreenAd.h"
#include "services/ads/layer/ADUtil.h"
#include "services/sdk/ServiceCfg.h"
#include "services/sdk/ThirdEvent.h"

namespace pumvale {

void GgoAdBroker::InitMob(const AdCfg&) {
    platform::AdvertService& network = *platform::services().adverts;
    if (std::vector<std::string> devices = ServiceCfg::Load().advertTestDevices; !devices.empty()) {
        // The override replaces the first entry alone: {A, B} with X becomes {X, B}. An empty
        // override leaves the front empty, so no list is set at all, not even B. Without
        // configured devices, the override has no effect.
        if (DEV_TEST_DEVICE) devices.front() = *DEV_TEST_DEVICE;
        if (!devices.front().empty()) network.SetTestDevices(devices);
    }
    // Requested before Start, so that it already holds for the first events.
    network.RaiseEventsOnMainThread();
    network.Start(&HandleInitCompleteAction);
}

void GgoAdBroker::HandleInitCompleteAction() {
    using namespace ThirdSdk;
    // Set before the events go out, so that listeners already find it true. It is atomic because
    // this runs on the network's thread.
    hasInitialize = true;
    ThirdEvent::inst().SendEvent(THIRD_EVENT_TYPE::TET_ADMOB_INIT_COMPLETE);
    ThirdEvent::inst().SendEvent(THIRD_EVENT_TYPE::TET_AD_INIT_COMPLETE);
}

std::unique_ptr<ADUnitBase> GgoAdBroker::GenUnit(const AdUnitRawData& info) {
    std::unique_ptr<ADUnitBase> unit;
    switch (info.adType) {
    // The hook is read at this moment, so it has to be set before the unit is made.
    case AD_TYPE::VIDEO: unit = std::make_unique<GgoRewardBasedVideoAd>(ADUtil::calleeVideoStateChange); break;
    case AD_TYPE::INTERSTITIAL: unit = std::make_unique<GgoInterstitialAd>(); break;
    case AD_TYPE::BANNER: unit = std::make_unique<GgoBannerView>(); break;
    default: return nullptr;
    }
    unit->InitUint(info);
    return unit;
}

} // namespace pumvale
