/*
 * Connects the advert layer to the game and drives it from a scene component. InitAd hands the
 * layer its hooks, listens for the network's start and then deploys the configuration; when the
 * network reports that it is ready, control passes to AdLabor, which does the pacing. Each frame
 * passes the real time to the layer, and quitting is forwarded to ADTrader so that open adverts
 * can settle.
 */
#include "services/ads/AdAgent.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/ui/Timers.h"
#include "foundation/base/CLog.h"
#include "foundation/threading/CodePipeline.h"
#include "services/ads/ADTrader.h"
#include "services/ads/AdCamera.h"
#include "services/ads/AdLabor.h"
#include "services/ads/layer/ADUtil.h"
#include "services/sdk/AdEvent.h"
#include "services/sdk/RmtCfgDef.h"
#include "services/sdk/ThirdSDK.h"

namespace pumvale {

namespace {
constexpr float TICKER_CHECK_SEC = 5;
constexpr float NATIVE_TRAP_CHANCE = 0.1f;
} // namespace

void AdAgent::OnWake() {
    // A later copy, for example from a scene that is loaded again, removes itself and leaves _inst
    // and its state alone.
    if (_inst) return object().Destroy();
    _inst = this;
    object().KeepAcrossLoads();
}

void AdAgent::OnUpdate() {
    // Uses real time, the same clock as the times in AdLabor.
    ADUtil::OnUpdate(engine::Time::real());
}

void AdAgent::OnQuit() {
    ADTrader::inst().OnAppQuit();
}

void AdAgent::InitAd() {
    // The flag is set before the work, so a deployment that fails is not tried again by a second
    // call.
    if (std::exchange(_hasInit, true)) return;
    // Init and the hooks come before Deploy, because building the units already reads them:
    // GgoAdBroker::GenUnit passes calleeVideoStateChange to each video unit it makes.
    ADUtil::Init(&CodePipeline::Push4Invoke, &AdCamera::FetchMainCamera, nullptr);
    ADUtil::calleeShowOnce4DailySave = &ShowOnce4DailySave;
    ADUtil::calleeDailyShowCnt = &DailyShowCnt;
    ADUtil::calleeVideoStateChange = &AdLabor::OnVideoStateChange;
    ADUtil::calleeVideoRewardEarned = &AdLabor::OnVideoRewardEarned;
    ADUtil::calleeNativeInterstitialTrap = &NeedTrapNativeInterstitial;
    ADUtil::calleeNativeInterstitialCatchOnce = &OnNativeInterstitialCatchOnce;
    ADUtil::calleeLastGameName = {this, &AdAgent::FetchLastGameName};

    ADTrader::inst().InitAd();
    // Registered before Deploy, since Deploy starts the network and its completion is what sends
    // this event. A listener added later could miss it.
    ThirdSDK::inst().AddListener(THIRD_EVENT_TYPE::TET_AD_INIT_COMPLETE, {this, &AdAgent::OnAdInitComplete});
    // A broken configuration costs the adverts, but not the rest of the start-up.
    // Without them the game goes on, and the advert buttons stay dark.
    engine::Dispensable(fmt::format("deploying the adverts of {}.json", RmtCfgDef::AD_CFG_FILE),
                        [] { ADTrader::inst().Deploy(RmtCfgDef::ReadAdDefaultCfg()); });
}

void AdAgent::OnAdInitComplete() {
    AdLabor::OnAdSDKReady();
}

void AdAgent::AppStart() {
    // The exchange keeps a second call from starting a second timer. Ticks that come before the
    // network is ready do nothing, as OnTickerCheck looks at hasInit.
    if (!std::exchange(_isStart, true)) engine::ui::Timers::Every(TICKER_CHECK_SEC, &AdLabor::OnTickerCheck);
}

void AdAgent::CloseAllBanner() {
    ADUtil::CloseAllBanner();
    // Gives up just this share of the holder; whoever fetched it before keeps it alive.
    _fbNativeBannerHolder.reset();
}

bool AdAgent::NeedTrapNativeInterstitial() {
    // True for draws below 0.1, which is about one call in ten for an even spread from 0 to 1.
    return engine::Random::Value() < NATIVE_TRAP_CHANCE;
}

void AdAgent::CollectAdData(const AdEvent& event) {
    CLog::Log(fmt::format("CollectAdData e: [{}] source : [{}] uint:[{}] r: [{}] + loadSec : [{}] game : [{}]", event.strEvent,
                          event.source, event.unit, event.reason, event.loadSec, event.game));
}

} // namespace pumvale
