/*
 * A one-second ticker decides afresh each time whether the idle interstitial may be announced, and
 * moves between the hidden and the counting page. A hold in mid-count hides the announcement, and
 * the next one starts again from the full count. The advert is shown only when a count runs out.
 */
#include "services/ads/widgets/UIADTickerCom.h"

#include "core/state/AdGlobalBuffer.h"
#include "core/state/GameManager.h"
#include "engine/tween/Tweens.h"
#include "foundation/base/MsgType.h"
#include "services/ads/AdLabor.h"

namespace pumvale::UI::Game {

void UIADTickerCom::ConstructFromXML() {
    if (!GameManager::showAD()) MsgType::RIDES_UNLOCKED += {this, &UIADTickerCom::Delay2UnlockIdleItst};
    ui::Timers::Every(1, {this, &UIADTickerCom::OnTicker});
    inst = this;
}

void UIADTickerCom::Delay2UnlockIdleItst() {
    // The message can come while adverts are still off; the subscription then stays for the next
    // one.
    if (!GameManager::showAD()) return;
    MsgType::RIDES_UNLOCKED -= {this, &UIADTickerCom::Delay2UnlockIdleItst};
    AdLabor::Delay2UnlockIdleItst();
}

bool UIADTickerCom::IsHeld() const {
    // The boosts stand still from the start of a race until the workout is back.
    return puse || GameManager::cntTopWindow > 0 || AdGlobalBuffer::inst().IsStopTiming();
}

void UIADTickerCom::OnTicker() {
    ChangeState(!IsHeld() && AdLabor::IsIdleItstAvaiable(TIP_TIME_BEFORE_PLAY) ? COUNTING : HIDDEN);
    if (ctrlState->page() == COUNTING) TickOnce();
}

void UIADTickerCom::ChangeState(Page state) {
    // Without this return, each tick would put the count back to 5 and it would not run out.
    if (state == ctrlState->page()) return;
    ctrlState->SetPage(state);
    if (state != COUNTING) return;
    _tick2Play = TIP_TIME_BEFORE_PLAY;
    PlayCoutdown();
}

// The tick that opens the count also takes its first step, so the texts run 4, 3, 2, 1, 0 and the
// advert comes four seconds after the first of them.
void UIADTickerCom::TickOnce() {
    txtTime->SetText(std::to_string(--_tick2Play));
    if (_tick2Play > 0) return;
    ChangeState(HIDDEN);
    AdLabor::ShowIdleItst();
}

void UIADTickerCom::PlayCoutdown() {
    constexpr float SECONDS_SHOWN = TIP_TIME_BEFORE_PLAY - 1; // The first tick is taken at once.
    engine::Kill(_tlCountDown);
    imgProgress->SetFillAmount(1);
    const auto fill = [this](float amount) { imgProgress->SetFillAmount(amount); };
    _tlCountDown = engine::tween::Value(*this, 1.0f, 0.0f, SECONDS_SHOWN, fill).SetEase(engine::Ease::Linear);
}

} // namespace pumvale::UI::Game
