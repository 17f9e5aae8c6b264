#include "ui/race/PopupSettlementFrameWindow.h"

#include "core/camera/CameraManager.h"
#include "core/state/GameManager.h"
#include "core/state/SavedProgress.h"
#include "foundation/base/Core.h"
#include "services/ads/AdLabor.h"
#include "ui/game/UIPopupSettlementFrame.h"
#include "ui/hud/PumvaleFrameWindow.h"

namespace pumvale {

void PopupSettlementFrameWindow::OnInit() {
    PopupWindow::OnInit();
    _uiPanel = skin<UI::Game::UIPopupSettlementFrame>();
    _uiPanel->ctrlType->SetPage(SavedProgress::theme() == ThemeType::Bike_Run ? 0 : 1);
    _uiPanel->btnGo->onClick += {this, &PopupSettlementFrameWindow::OnBtnClick};
}

void PopupSettlementFrameWindow::OnBtnClick() {
    _uiPanel->btnGo->SetTouchable(false);
    if (AdLabor::IsIdleItstAvaiable()) AdLabor::ShowIdleItst();
    ExitRace();
}

void PopupSettlementFrameWindow::ExitRace() {
    Core::inst()->StartRoutine(LoadTheme(this));
}

engine::Routine PopupSettlementFrameWindow::LoadTheme(engine::Ref<PopupSettlementFrameWindow> popup) {
    // The avatar and the race manager belong to the level, so the new ones know nothing of the race.
    GameManager::inst()->ChangeTheme();
    CameraManager::inst()->Change(CineCameraId::Idle); // At once: the course that it looked at is gone.
    do co_await engine::NextFrame();
    while (!GameManager::inst()->gameReady());

    GameManager::inst()->EnterGame();
    PumvaleFrameWindow::Inst()->DisplayWindow(true);
    if (popup) popup->Close();
}

} // namespace pumvale
