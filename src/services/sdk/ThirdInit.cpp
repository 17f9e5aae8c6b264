/*
 * Brings up the outside services once and passes their two milestones on to the game. The end of
 * the consent step only sets a flag and raises a message, while the end of the whole start-up also
 * starts the adverts and validates the analytics cache.
 */
#include "services/sdk/ThirdInit.h"

#include "foundation/base/MsgType.h"
#include "foundation/threading/CodePipeline.h"
#include "services/ads/AdAgent.h"
#include "services/analytics/AnalysticsCacher.h"
#include "services/analytics/AnalysticsUtil.h"
#include "services/sdk/RmtCfgDef.h"
#include "services/sdk/ThirdSDK.h"

namespace pumvale {

void ThirdInit::OnWake() {
    _isHegemony = true;
    SingletonMonoBase::OnWake();
}

void ThirdInit::Init() {
    // The flag is set before the work begins, so a nested call returns at once.
    if (std::exchange(_hasInit, true)) return;
    RmtCfgDef::InitDefault();

    ThirdSDK& sdk = ThirdSDK::inst();
    // Both listeners are in place before `Init`, so neither milestone can pass unheard.
    sdk.AddListener(THIRD_EVENT_TYPE::TET_UMP_INIT_COMPLETE, {this, &ThirdInit::OnUmpInitCompleteEvent});
    sdk.AddListener(THIRD_EVENT_TYPE::TET_THIRD_SDK_INIT_COMPLETE, {this, &ThirdInit::OnThirdInitCompleteEvent});
    sdk.Init(&CodePipeline::Push4Invoke, object(), /*fetchGameLv=*/nullptr, /*banUmp=*/false);
    AnalysticsUtil::Init();
}

void ThirdInit::OnUmpInitCompleteEvent() {
    // Set before the message, so that its receivers already see `isUmpInit()` as true.
    _isUmpInit = true;
    MsgType::UMP_INIT();
}

void ThirdInit::OnThirdInitCompleteEvent() {
    MsgType::LOBBY_THIRD_INIT_COMPLETE();
    AdAgent::inst()->InitAd();
    AdAgent::inst()->AppStart();
    AnalysticsCacher::inst().ValidateCache();
}

void ThirdInit::OnPause(bool paused) {
    if (!paused && _hasInit) ThirdSDK::inst().OnActive();
}

} // namespace pumvale
