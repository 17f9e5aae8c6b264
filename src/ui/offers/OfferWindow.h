#pragma once

#include "core/config/PrefsDef.h"
#include "engine/storage/Settings.h"
#include "services/sdk/RmtCfg.h"
#include "ui/PopupWindow.h"
#include "ui/hud/PumvaleFrameWindow.h"

namespace pumvale {

/// An offer with a reward wheel: the multiplied reward for a video (free, if it is the player's first offer), or less without one.
template <class Pane>
class OfferWindow : public PopupWindow {
public:
    void Close() override {
        Resume();
        PopupWindow::Close();
    }

protected:
    void OnInit() override {
        PopupWindow::OnInit();
        _uiPanel = skin<Pane>();
        const bool isFree = RmtCfg::inst().RmtOpenFreePopupWindow() && engine::Settings::GetInt(PrefsDef::FIRST_POPUP_WINDOW) == 0;
        _uiPanel->ctrlState->SetPage(isFree ? 1 : 0);
        InitView();
        InitControl();
    }

    /// Arms the wheel and fills the pane in.
    virtual void InitView() = 0;
    /// Pays the multiplied reward, and closes sooner or later.
    virtual void Grant() = 0;
    /// Pays what there is without a video.
    virtual void NoAd() {}
    /// Hands control back to what the offer interrupted.
    virtual void Resume() { PumvaleFrameWindow::Inst()->CanRace(); }

    int rate() const { return _uiPanel->coinRateCom->curRewardRate(); }

    engine::Ref<Pane> _uiPanel;

private:
    void InitControl() {
        _uiPanel->btnPay->OnVideoRwd += {this, &OfferWindow::OnRewardEarned};
        _uiPanel->btnFree->onClick += {this, &OfferWindow::OnFreeBtnClick};
        _uiPanel->btnNoAd->onClick += {this, &OfferWindow::OnNoAdClick};
    }

    /// Only the first answer counts.
    bool Answer() {
        _uiPanel->SetTouchable(false);
        return !std::exchange(_isAnswered, true);
    }

    void OnRewardEarned() {
        if (!Answer()) return;
        _uiPanel->coinRateCom->tlTurn->SetPaused(true);
        Grant();
    }

    void OnFreeBtnClick() { OnRewardEarned(); }

    void OnNoAdClick() {
        if (!Answer()) return;
        NoAd();
        Close();
    }

    bool _isAnswered = false;
};

} // namespace pumvale
