#pragma once

#include "ui/gym/GymWindow.h"

namespace pumvale {

class Customer;
class FitnessFacilities;
enum class MuscleType;

namespace UI::Game {
class UIFitnessPlanFrame;
class UIFitnessProgramItemComp;
} // namespace UI::Game

/// Shows a customer's goal for the day at the front desk. The player picks one of two machines for it, or sends the customer home.
class FitnessPlanWindow final : public GymWindow {
public:
    explicit FitnessPlanWindow(Customer* customer);
    void Close() override;
    void Dispose() override;

private:
    void OnInit() override;
    void InitTodayGoal();
    void InitView();
    void InitCards();
    void InitControl();
    void ReleaseControl();
    void ShowGuideFinger();

    void OnUpdateFitnessProgram(FitnessFacilities& machine);
    void OnFinishSelectBtnClick();
    void OnLeaveBtnClick();
    void PlayHide();

    int curPower() const;

    engine::Ref<Customer> _customer;
    engine::Ref<UI::Game::UIFitnessPlanFrame> _uiPanel;
    engine::Ref<UI::Game::UIFitnessProgramItemComp> _goodCard, _otherCard;
    MuscleType _targetMscleType{};
    int _targetValue = 0;
    /// The best machine until one is chosen.
    engine::Ref<FitnessFacilities> _fitnessFacilities;
    engine::Ref<FitnessFacilities> _goodFitnessFacilities;
    /// Of the best machine, and of the other.
    engine::IVec2 _level{-1};
};

} // namespace pumvale
