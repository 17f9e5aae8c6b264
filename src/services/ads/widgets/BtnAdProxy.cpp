/*
 * Keeps a rewarded-video button's page in step with coupons and loaded videos, and lets a click
 * act on the page it finds. A coupon in hand goes before any video; without one, the click plays a
 * loaded video or asks for a load. Either way, an earned reward reaches the holder through
 * `OnVideoRwd`.
 */
#include "services/ads/widgets/BtnAdProxy.h"

#include "core/state/GameManager.h"
#include "foundation/base/MsgType.h"
#include "services/ads/ADTrader.h"
#include "services/ads/AdLabor.h"

namespace pumvale {

BtnAdProxy::BtnAdProxy(std::string_view adSceneName, IAdBtn& holder) : _holder(holder), _adSceneName(adSceneName) {
    // The holder must also be a `ui::Panel`: a cast to a reference throws `std::bad_cast` when it
    // is not.
    auto& button = dynamic_cast<ui::Panel&>(holder);
    _ctrlState = button.GetController("ctrlState");
    button.onClick += {this, &BtnAdProxy::OnHodlerClick};
    MsgType::AD_VIDEO_STATE_CHANGE += {this, &BtnAdProxy::OnVideoStateChange};
    UpdateState();
    AdLabor::LoadVideoAD(_adSceneName, false);
}

void BtnAdProxy::ChangeAdSceneName(std::string_view name) {
    _adSceneName = name;
    AdLabor::LoadVideoAD(_adSceneName, true);
}

void BtnAdProxy::UpdateState() {
    if (GameManager::inst() && GameManager::inst()->coupon() > 0)
        _ctrlState->SetPage(COUPON);
    else
        _holder->OnVideoStateUpdate(ADTrader::inst().IsAvaiable(_adSceneName));
}

void BtnAdProxy::OnHodlerClick() {
    if (_ctrlState->page() == COUPON)
        OnCouponClick();
    else if (_ctrlState->page() != IGNORED)
        OnAdClick();
}

void BtnAdProxy::OnCouponClick() {
    if (GameManager::inst()->TryUseCoupon(1)) _holder->OnVideoRwd(true);
    if (alive()) UpdateState(); // The reward may have closed the window.
}

void BtnAdProxy::OnAdClick() {
    if (ADTrader::inst().IsAvaiable(_adSceneName))
        AdLabor::ShowVideo(_adSceneName, {this, &BtnAdProxy::OnVideoClose}, {this, &BtnAdProxy::OnVideoEarned});
    else
        AdLabor::LoadVideoAD(_adSceneName, true);
}

void BtnAdProxy::OnVideoEarned() {
    _holder->OnVideoEarned();
}

void BtnAdProxy::OnVideoClose(bool isRwd) {
    // The page is redrawn before the reward goes out, because a handler of `OnVideoRwd` may close
    // the window.
    UpdateState();
    if (isRwd) _holder->OnVideoRwd(true);
}

} // namespace pumvale
