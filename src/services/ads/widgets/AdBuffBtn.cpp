/*
 * Picks the button's page from the boost, coupons and advert at hand, and lets a click act on that
 * page. Spending a coupon and earning a video's reward both end in `ValidateBuffer`. While no
 * video is ready, the button requests one and checks again by timer.
 */
#include "services/ads/widgets/AdBuffBtn.h"

#include "core/state/GameManager.h"
#include "foundation/base/MsgType.h"
#include "foundation/base/TimeManager.h"
#include "foundation/format/TimeFormatter.h"
#include "services/ads/ADTrader.h"
#include "services/ads/AdLabor.h"

namespace pumvale {

namespace {
constexpr float RECHECK_SEC = 1;
}

void AdBuffBtnBase::ConstructFromXML() {
    onClick += {this, &AdBuffBtnBase::OnBufferClick};
    MsgType::CONPON_CHANGE += {this, &AdBuffBtnBase::UpdateState};
    UpdateState();
}

void AdBuffBtnBase::UpdateState() {
    if (GameManager::inst() && GameManager::inst()->coupon() > 0) return ctrlState->SetPage(ST_COUPON);
    if (ADTrader::inst().IsAvaiable(_nameAd)) return ctrlState->SetPage(ST_AD);

    ctrlState->SetPage(ST_LOAD);
    AdLabor::LoadVideoAD(_nameAd, true);
    // Coupon messages and clicks also lead here, so the old timer goes before a new one is added.
    TimeManager::Remove(_recheckTimer);
    _recheckTimer = TimeManager::Add(RECHECK_SEC, {this, &AdBuffBtnBase::UpdateState});
}

void AdBuffBtnBase::OnBufferClick() {
    if (ctrlState->page() != ST_CD) OnAdClick();
}

void AdBuffBtnBase::OnAdClick() {
    // The page shown decides what a click spends. If the coupon or video has gone meanwhile, the
    // page is refreshed instead.
    const bool offersCoupon = ctrlState->page() == ST_COUPON;
    if (offersCoupon && GameManager::inst()->TryUseCoupon(1))
        ValidateBuffer();
    else if (!offersCoupon && ADTrader::inst().IsAvaiable(_nameAd))
        AdLabor::ShowVideo(_nameAd, {}, {this, &AdBuffBtnBase::ValidateBuffer});
    else
        UpdateState();
}

void AdBuffBtn::UpdateState() {
    if (timeLeft() > 0)
        ctrlState->SetPage(ST_CD);
    else
        AdBuffBtnBase::UpdateState();
}

void AdBuffBtn::OnUpdate() {
    if (ctrlState->page() != ST_CD) return;
    const int seconds = static_cast<int>(timeLeft());
    // Sets the text just when the whole second changes: 9.8 and 9.1 both count as 9.
    if (std::exchange(_shownSeconds, seconds) != seconds) txtTime->SetText(TimeFormatter::FormatSecond(seconds, "{mm}:{ss}"));
    if (timeLeft() <= 0) UpdateState();
}

} // namespace pumvale
