#pragma once

#include "core/character/CharacterTypes.h"
#include "core/tables/BtnType.h"
#include "ui/FullScreenWindow.h"
#include "ui/hud/TipPool.h"

namespace pumvale {

namespace UI::Game {
class UIMoneyTipsCom;
class UIPowerUpTipCom;
class UIPumvaleFrame;
} // namespace UI::Game

/// The main HUD. It turns the player's hold into training, runs the fatigue and the rest, and leads to upgrades, offers and races.
class PumvaleFrameWindow final : public FullScreenWindow {
public:
    /// Null until the HUD is built, and once it is gone.
    static engine::Ref<PumvaleFrameWindow> Inst() { return _inst; }

    // Set-up, tips, the power figure and the decoration list: PumvaleFrameWindow.cpp

    /// Starts over with a new theme.
    void UpdateView();
    /// Shows two tips, each of which pays `value`.
    void CreatMoneyTipsUI(int value);
    /// Shows `value` on either side of the avatar.
    void CreatPowerUpUI(MuscleType muscleType, float value);
    void PutBack2Pool(UI::Game::UIMoneyTipsCom& tip);
    void PutBack2Pool(UI::Game::UIPowerUpTipCom& tip);
    /// Counts the power figure up to the runner's.
    void UpDatePlayerPower();
    void UpDateRidesRedPoint(bool isShow);
    void ExitRidesSelect();

    // Holding, fatigue and rest: PumvaleFrameWindowTraining.cpp

    /// The avatar has gone to rest: the bar drains, and then the avatar is called back.
    void OnRest();
    void OnAppFocusLost();
    /// The ride is being replaced, which ends a rest and interrupts automatic training for a moment.
    void ChangeRides();
    void DisplayLightningFx(bool isPlay);

    // Boosts, offers and races: PumvaleFrameWindowOffers.cpp

    /// Grants free levels.
    void BtnLvUp(BtnType btnType, int uplv);
    /// An offer has closed.
    void CanRace();
    void OnEnterRace();
    /// Hides the controls for a race, or brings them back after it.
    void DisplayWindow(bool isShow);
    /// Where won race boosts fly to.
    engine::SceneObject& PosGlobal2FlyIn() const;

    // The two fingers: PumvaleFrameWindowGuide.cpp

    void HideClickGudie();

protected:
    void OnInit() override;
    void OnUpdate() override;

private:
    void InitView();
    void InitControl();
    void UpdateCurPower();
    void ShowPower(int power);
    void OpenRidesSelect();

    void OnClickAraeTouchBegin();
    void OnClickAraeTouchEnd();
    void CheckAutoFitness(bool isOn);
    void FollowAutoFitnessBoost();
    void LoadFatigueRates();
    void SetFatigue(float value);
    void RaiseFatigue();
    void DrainFatigue();
    void BeginRest();
    void OnRestEnd();

    void ShowRightBuffs();
    void ShowLeftBuffs();
    void OnCouponChange();
    void CheckAutoSpendMoney(bool isOn);
    void AutoLvUp();
    void CheckAd();
    void OnRaceBtnClick();

    void ShowFinger();
    void HideFinger();
    void CheckClickGuide();
    void ShowClick(bool isClick, ui::Panel& anchor);

    static inline engine::Ref<PumvaleFrameWindow> _inst;

    engine::Ref<UI::Game::UIPumvaleFrame> _uiPanel;
    TipPool<UI::Game::UIPowerUpTipCom> _quePowerUpCom;
    TipPool<UI::Game::UIMoneyTipsCom> _queMoneyUpCom;

    bool _isPressHold = false;
    bool _isAutoFitness = false;
    bool _isRest = false;
    bool _onAd = false;
    bool _onRace = false;
    bool _onRides = false;

    /// Fatigue gained each second of training, and lost each idle second.
    float _upSpeed = 0;
    float _dropSpeed = 0;
    float _curFatigueValue = 0;
    /// How long the player has been holding with the hold finger still in view.
    float _timer = 0;
    engine::Ref<engine::Tween> _tlRest;

    int _oldPower = 0;
    engine::Ref<engine::Tween> _tlChangePower;
};

} // namespace pumvale
