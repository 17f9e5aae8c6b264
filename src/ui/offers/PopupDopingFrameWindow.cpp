/*
 * Fills an offer of boosts whose number follows the wheel's rate, and pays it out. `_from` settles
 * where the particles fly to, and whether resuming recovers the paused race or is left to the base
 * class.
 */
#include "ui/offers/PopupDopingFrameWindow.h"

#include "core/effects/ParticleEndPosFixer.h"
#include "core/race/RaceManager.h"
#include "core/workout/PumvaleManager.h"
#include "ui/race/RaceFrameWindow.h"

namespace pumvale {

void PopupDopingFrameWindow::InitView() {
    _uiPanel->coinRateCom->InitVideoRateHook123({this, &PopupDopingFrameWindow::ShowRewardBtn});
    ShowRewardBtn();
    _uiPanel->btnNoAd->txtMoney->SetVar("money", "+1");
}

void PopupDopingFrameWindow::ShowRewardBtn() {
    _uiPanel->btnPay->txtTips->SetVar("num", rate());
}

void PopupDopingFrameWindow::AddDoping() {
    PumvaleManager::inst()->AddAceProps(rate());
    engine::SceneObject& target =
        _from == FROM_RACE ? RaceFrameWindow::Inst()->PosGlobal2FlyIn() : PumvaleFrameWindow::Inst()->PosGlobal2FlyIn();
    // The popup is closed by the effect's callback, not here.
    ParticleEndPosFixer* cans =
        _uiPanel->frankWrapper->PlayFlyIn(UI::Game::UIFrankWrapper::SPONSOR_FX, &target, {this, [this] { Close(); }});
    // One particle for each boost at most: a rate of 3 allows three.
    if (cans) cans->SetMaxParticlesCnt(rate());
}

void PopupDopingFrameWindow::Resume() {
    if (_from == FROM_RACE)
        RaceManager::inst()->RecoverRace();
    else
        OfferWindow::Resume();
}

} // namespace pumvale
