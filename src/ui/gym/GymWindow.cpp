/*
 * Gives the gym's windows shared holds on the joystick, the ad countdown and the count of top
 * windows. Each hold sets a flag when it is taken, and Dispose lets go of just those whose flag is
 * set.
 */
#include "ui/gym/GymWindow.h"

#include "core/state/GameManager.h"
#include "management/player/PlayerControl.h"
#include "services/ads/widgets/UIADTickerCom.h"
#include "ui/PopupWindow.h"

namespace pumvale {

using UI::Game::UIADTickerCom;

void GymWindow::UsePopupStyle() {
    useModal = true;
    modalAlpha = 0;
    fadeInType = FadeInType::ScaleIn;
    fadeOutType = FadeOutType::ScaleOut;
    fadeOutDuration = PopupWindow::FADE_SECONDS;
}

void GymWindow::LockJoystick() {
    _locksJoystick = true;
    // The flag is set even when there is no player yet, so Dispose looks the player up again.
    if (const auto player = PlayerControl::inst()) player->LockJoystick(BreakJoyStickType::UI);
}

void GymWindow::PauseAdCountdown() {
    _pausesAdCountdown = true;
    if (UIADTickerCom::inst) UIADTickerCom::inst->puse = true;
}

void GymWindow::CountAsTopWindow() {
    _countsAsTopWindow = true;
    GameManager::OpenTopWindow();
}

void GymWindow::StopCountingAsTopWindow() {
    // The flag is cleared as it is read, so one CountAsTopWindow leads to one CloseTopWindow, even
    // if Close and Dispose both call this.
    if (std::exchange(_countsAsTopWindow, false)) GameManager::CloseTopWindow();
}

void GymWindow::DoHideAnimation() {
    // Or a second tap on a window that is fading out would pay a second time.
    if (contentPane()) contentPane()->SetTouchable(false);
    WindowExtend::DoHideAnimation();
}

void GymWindow::Dispose() {
    StopCountingAsTopWindow();
    if (_pausesAdCountdown && UIADTickerCom::inst) UIADTickerCom::inst->puse = false;
    // The lock is released only by a window that took it.
    if (const auto player = PlayerControl::inst(); player && _locksJoystick) player->UnlockJoystick(BreakJoyStickType::UI);
    WindowExtend::Dispose();
}

} // namespace pumvale
