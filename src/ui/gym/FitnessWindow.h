#pragma once

#include "ui/FullScreenWindow.h"
#include "ui/hud/TipPool.h"

namespace pumvale {

class Customer;
enum class MuscleType;

namespace UI::Game {
class UIFitnessFrame;
class UIPowerUpTipCom;
} // namespace UI::Game

/// Lies over a VIP's workout: its progress, the gains, and the tap that spurs the VIP on.
class FitnessWindow final : public FullScreenWindow {
public:
    /// The latest one to be built, for as long as it lives.
    static engine::Ref<FitnessWindow> Inst() { return _inst; }

    explicit FitnessWindow(Customer* customer = nullptr);
    void Dispose() override;

    void CreatPowerUpUI(const std::vector<MuscleType>& muscleTypes);
    void PutBack2Pool(UI::Game::UIPowerUpTipCom& tip);
    /// In repetitions.
    void UpdateFitnessProgress(int value);
    /// The offer that froze the workout was turned down.
    void CheckCustomerOnFitness();
    void OnSupermeIconClick();

private:
    void OnInit() override;
    void InitControl();
    void ReleaseControl();
    void ShowGuideFinger();
    void OnTouchBegin();
    void ShowBtn();

    static inline engine::Ref<FitnessWindow> _inst;
    engine::Ref<Customer> _customer;
    engine::Ref<UI::Game::UIFitnessFrame> _uiPanel;
    TipPool<UI::Game::UIPowerUpTipCom> _quePowerUpCom;
    engine::Ref<engine::Tween> _tlPrg;
};

} // namespace pumvale
