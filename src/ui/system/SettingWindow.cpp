/*
 * Shows toggles for sound and vibration, and a button that swaps this window for the rating
 * dialog. Each toggle switches the state in SoundTool first and then redraws its button from it,
 * so the window keeps no copy that could drift.
 */
#include "ui/system/SettingWindow.h"

#include "core/state/GameManager.h"
#include "foundation/sound/SoundTool.h"
#include "foundation/sound/VibrateUtil.h"
#include "foundation/ui/WindowManager.h"
#include "services/analytics/AnalysticsUtil.h"
#include "ui/WindowId.h"
#include "ui/game/UISettingFrame.h"

namespace pumvale {

void SettingWindow::OnInit() {
    WindowExtend::OnInit();
    GameManager::OpenTopWindow();
    _frmSetting = skin<UI::Game::UISettingFrame>();
    UpdateAudioSettingBtnState();
    UpdateVibrationSettingBtnState();

    _frmSetting->btnClose->onClick += {this, &SettingWindow::OnCloseBtnClick};
    _frmSetting->btnAudioSetting->onClick += {this, &SettingWindow::OnAudioSettingBtnClick};
    _frmSetting->btnVibrationSetting->onClick += {this, &SettingWindow::OnVibrationSettingBtnClick};
    _frmSetting->btnReview->onClick += {this, &SettingWindow::OnReviewBtnClick};
}

void SettingWindow::Dispose() {
    // The frame is set in OnInit right after OpenTopWindow, so it tells whether there is an
    // opening to undo; a window disposed before OnInit must not close one.
    if (_frmSetting) GameManager::CloseTopWindow();
    WindowExtend::Dispose();
}

void SettingWindow::UpdateAudioSettingBtnState() {
    // Selected means audible, the opposite of the mute flag.
    _frmSetting->btnAudioSetting->SetSelected(!SoundTool::inst().musicMute());
}

void SettingWindow::UpdateVibrationSettingBtnState() {
    _frmSetting->btnVibrationSetting->SetSelected(!SoundTool::inst().vibrateMute());
}

void SettingWindow::OnAudioSettingBtnClick() {
    SoundTool::inst().SwitchMute();
    UpdateAudioSettingBtnState();
    // Read after the switch, so the event names the new state: muting sends SOUND_OFF.
    AnalysticsUtil::CollectEvent(SoundTool::inst().musicMute() ? "SOUND_OFF" : "SOUND_ON", AnalysticsUtil::SDK_ANALYTICS);
}

void SettingWindow::OnVibrationSettingBtnClick() {
    SoundTool::inst().SwitchVibrateMute();
    UpdateVibrationSettingBtnState();
    VibrateUtil::PlayVibrateSwitch();
}

void SettingWindow::OnReviewBtnClick() {
    Close();
    WindowManager::Open(WindowId::RATE_US);
}

} // namespace pumvale
