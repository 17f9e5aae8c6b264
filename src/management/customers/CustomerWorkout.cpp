/*
 * Runs one workout, from EnjoyIn through the repetitions to EndWorkout, which frees the machine
 * and announces the end. Two drivers advance `_fitnessCount`: AnimEnd for a customer who trains
 * alone, and the FITNESS_SPEED_UP taps for a VIP, who stands still between them.
 * `_curFitnessFacilities` is set for as long as the workout lasts, and several methods return
 * early without it.
 */
#include "core/character/CustomerActor.h"
#include "core/character/muscles/MuscleControl.h"
#include "foundation/base/MsgType.h"
#include "foundation/ui/WindowManager.h"
#include "management/customers/Customer.h"
#include "management/customers/CustomerManager.h"
#include "management/facilities/FitnessFacilities.h"
#include "management/guide/FirstVisit.h"
#include "management/guide/GuideCamProbe.h"
#include "services/analytics/AnalysticsUtil.h"
#include "ui/WindowId.h"
#include "ui/gym/FitnessWindow.h"
#include "ui/world/PowerUpWorldUI.h"
#include "ui/world/VipWorldUIProbe.h"

namespace pumvale {

namespace {

constexpr float VIP_TAP_PROFIT = 1;
constexpr float SUPER_REPETITION_PROFIT = 1.5f;

} // namespace

void Customer::EnjoyIn() {
    _isEnjoyRides = _curFitnessFacilities != nullptr;
    if (!_isEnjoyRides) return;

    FitnessFacilities& machine = *_curFitnessFacilities;
    const bool isSpecial = data().markVip != VipMark::Normal;
    _outlook->StopLoopAnim();
    _fitnessTotalCount = machine.GetFitnessCount(isSpecial);
    // The count includes the repetition under way. An ordinary customer begins its first at once,
    // hence 1, while a VIP has done nothing until the first tap.
    _fitnessCount = isSpecial ? 0 : 1;
    _muscleControl->InitFitness(machine.ftnessData().muscleGrowthSpeed_normal, machine.ftnessData().lstMuscleType);
    machine.EnterRides(object(), isVip());
    SetTraining(true);
    _outlook->UpdateAnmSpeed(machine.ftnessData().animSpeed);
    if (!isVip()) return ShowPowerUpUIs(true);

    _outlook->StopAnim(true);
    WindowManager::Open(WindowId::FITNESS, this);
    _vipOutLook->object().SetActive(false);
    MsgType::FITNESS_SPEED_UP += {this, &Customer::OnFitnessSpeedUp};
    AnalysticsUtil::CollectVipFitnessStart();
    ReportFirstVisit(FirstVisitStep::VipStarts);
}

void Customer::SetTraining(bool isTraining) {
    _outlook->ChangeAnim(_curFitnessFacilities->ridesType(), isTraining, _curFitnessFacilities->skinId());
}

void Customer::SetMoving(bool isMoving) {
    if (!_curFitnessFacilities) return;
    if (isMoving) SetTraining(true); // A runner stands between taps.
    _outlook->StopAnim(!isMoving);
    _curFitnessFacilities->StopAnim(!isMoving);
}

void Customer::ShowPowerUpUIs(bool isShow) {
    for (PowerUpWorldUI* tip : _powerUpUIs) tip->object().SetActive(isShow);
}

void Customer::OnFitnessSpeedUp() {
    // Only the tap counts and pays for a VIP; AnimEnd then stops the movement again until the next
    // one.
    ++_fitnessCount;
    _curFitnessFacilities->VIPThrowMoney(transform().position(), VIP_TAP_PROFIT, true);
    SetMoving(true);
    if (const auto window = FitnessWindow::Inst()) window->UpdateFitnessProgress(_fitnessCount);
}

// With a total of 3, an ordinary customer goes from 1 to 2 to 3 on two calls, and the third call
// ends the workout. A VIP reaches 3 by the third tap, and the next AnimEnd ends it.
void Customer::AnimEnd() {
    if (!_curFitnessFacilities) return;
    if (_fitnessCount >= _fitnessTotalCount) return EndWorkout();
    if (!isVip()) {
        ++_fitnessCount;
        return;
    }
    SetMoving(false);
    if (_curFitnessFacilities->ridesType() == RidesType::Treadmill) SetTraining(false);
    MsgType::FITNESS_CLICK_STOP();
}

void Customer::EndWorkout() {
    MsgType::FITNESS_SPEED_UP -= {this, &Customer::OnFitnessSpeedUp};
    ShowPowerUpUIs(false);
    if (isVip()) {
        ShowVipBadge();
        CustomerManager::inst()->OnVIPCustomerFitnessEnd();
        AnalysticsUtil::CollectVipFitnessEnd();
        ReportFirstVisit(FirstVisitStep::VipEnds);
    }

    // Has to come before the machine is let go of below, since SetTraining reads the machine
    // without a check.
    SetTraining(false);
    _muscleControl->ChangeFitnessMuscle(false);
    _muscleControl->InitFitness(0, {});
    // The field is already null while ExitRides runs, so a call back into SetMoving or AnimEnd
    // returns at once.
    std::exchange(_curFitnessFacilities, nullptr)->ExitRides(object(), isVip(), data().markVip);

    DelayHurt();
    _isEnjoyRides = false;
    // PlayerTicketChecker waits for this message to open the machine to the next customer.
    MsgType::CUSTOMER_FITNESS_END(object());
    _outlook->StartLoopAnim();
    DecideWhatToBuy();
    ++_enjoyfitnessCount;
}

void Customer::OnCreatPowerUpUI() {
    if (!_curFitnessFacilities) return;
    _muscleControl->MuscleGrowth();
    if (isVip()) {
        _muscleControl->ChangeFitnessMuscle(true);
        return _curFitnessFacilities->OnCreatPowerUpUI();
    }
    const engine::Vec3 position = transform().position();
    if (GuideCamProbe::IsTargetInScreen(position)) _curFitnessFacilities->OnCreatPowerUpUI(_powerUpUIs);
    if (data().markVip == VipMark::Super) _curFitnessFacilities->VIPThrowMoney(position, SUPER_REPETITION_PROFIT, false);
}

void Customer::StopFitness() {
    SetMoving(false);
}

// Resumes after StopFitness. A customer who is on a machine but not a VIP is first released from
// the taps, and the manager is told here, because EndWorkout tells it only of those who are still
// VIPs.
void Customer::RestFitness() {
    if (!isVip() && _curFitnessFacilities) {
        // From here on it trains alone, and the taps are the next VIP's.
        MsgType::FITNESS_SPEED_UP -= {this, &Customer::OnFitnessSpeedUp};
        ShowPowerUpUIs(true);
        ShowVipBadge();
        _curFitnessFacilities->ExitFitness();
        CustomerManager::inst()->OnVIPCustomerFitnessEnd();
    }
    SetMoving(true);
}

} // namespace pumvale
