/*
 * Keeps the gym's HUD in step with what other code reports: gems becoming available, a desk or
 * workout in use, a machine nearby, items missing. `_fitnessFacilities` doubles as the state of
 * the build button, since it is set while the button is out and null once it is hidden. Tips are
 * kept in the order they appeared, and their places are worked out again after each change.
 */
#include "ui/gym/GameFrameWindow.h"

#include "core/state/GameManager.h"
#include "foundation/base/MsgType.h"
#include "foundation/ui/WindowManager.h"
#include "management/facilities/FitnessFacilities.h"
#include "ui/WindowId.h"
#include "ui/game/UIGameFrame.h"
#include "ui/game/UITipsUICom.h"
#include "ui/gym/BuildFrameWindow.h"

namespace pumvale {

using namespace UI::Game;

namespace {

/// How far from the middle each of two tips stands.
constexpr float TIP_PAIR_X = 70;

} // namespace

void GameFrameWindow::OnInit() {
    FullScreenWindow::OnInit();
    _uiPanel = skin<UIGameFrame>();
    _inst = this;
    if (!GameManager::showGem()) {
        _uiPanel->ctrlState->SetPage("withoutGems");
        // Listens only while gems are hidden. OnRidesUnlock removes itself once they show, and
        // Dispose removes it if that has not happened.
        MsgType::RIDES_UNLOCKED += {this, &GameFrameWindow::OnRidesUnlock};
    }
    _uiPanel->btnOpenBuild->onClick += {this, &GameFrameWindow::OnOpenBuildBtnClick};
    _uiPanel->btnSetting->onClick += {this, [] { WindowManager::Open(WindowId::SETTING); }};
}

void GameFrameWindow::Dispose() {
    MsgType::RIDES_UNLOCKED -= {this, &GameFrameWindow::OnRidesUnlock};
    FullScreenWindow::Dispose();
}

void GameFrameWindow::OnRidesUnlock() {
    // Not every unlock brings gems, so the handler stays until one does.
    if (!GameManager::showGem()) return;
    MsgType::RIDES_UNLOCKED -= {this, &GameFrameWindow::OnRidesUnlock};
    _uiPanel->ctrlState->SetPage("withGems");
}

void GameFrameWindow::JoinOperate(bool isOperating) {
    // Before OnInit there is no panel to switch, and the request is dropped without being
    // remembered.
    if (!_uiPanel) return;
    _isOperating = isOperating;
    RefreshShowState();
}

void GameFrameWindow::RefreshShowState() {
    SetTouchable(!_isOperating);
    _uiPanel->ctrlShow->SetPage(_isOperating ? "quiet" : "full");
}

void GameFrameWindow::ShowOpenBuildBtn(FitnessFacilities& machine) {
    _fitnessFacilities = machine;
    _uiPanel->btnOpenBuild->ctrlType->SetPage(static_cast<int>(machine.ridesType()));
    // The opposite animation is stopped first, or both would move the button at once.
    _uiPanel->tlOut->Stop();
    _uiPanel->tlIn->Play();
}

void GameFrameWindow::HideOpenBuildBtn() {
    // Emptying the field is also the test: a second call finds null and does not play the exit
    // again.
    if (!std::exchange(_fitnessFacilities, nullptr)) return;
    _uiPanel->tlIn->Stop();
    _uiPanel->tlOut->Play();
}

void GameFrameWindow::OnOpenBuildBtnClick() {
    if (!_fitnessFacilities) return;
    WindowManager::Open(WindowId::BUILD_RIDES, _fitnessFacilities, BuildFrameWindow::RESKIN);
    // Comes after Open, because hiding clears the machine that Open is given.
    HideOpenBuildBtn();
}

GameFrameWindow::Tips::iterator GameFrameWindow::FindTip(HandItemType handItemType) {
    return std::ranges::find_if(_lstTipsUI, [=](const UITipsUICom* tip) { return tip->EqualTo(handItemType); });
}

void GameFrameWindow::ShowTips(HandItemType handItemType) {
    // One tip for each item type; asking again while it is up changes nothing.
    if (FindTip(handItemType) != _lstTipsUI.end()) return;
    const auto tip = UITipsUICom::CreateInstance();
    _uiPanel->tipsRoot->AddChild(*tip);
    _lstTipsUI.push_back(tip);
    // The new tip is already in the list, so it counts when the places are worked out.
    UpdateTipsUIPos();
    tip->Show(handItemType);
}

void GameFrameWindow::HideTips(HandItemType handItemType) {
    const auto tip = FindTip(handItemType);
    if (tip == _lstTipsUI.end()) return;
    (*tip)->Hide();
    // Dropped at once, so that the tip left over moves back to the middle.
    _lstTipsUI.erase(tip);
    UpdateTipsUIPos();
}

void GameFrameWindow::UpdateTipsUIPos() {
    // A single tip stands at 0, two at -70 and 70. The older one is moved aside by Move, while the
    // newer is put straight in its place.
    if (_lstTipsUI.size() == 1) {
        _lstTipsUI[0]->Move(0);
    } else if (_lstTipsUI.size() == 2) {
        _lstTipsUI[0]->Move(-TIP_PAIR_X);
        _lstTipsUI[1]->SetX(TIP_PAIR_X);
    }
}

} // namespace pumvale
