/*
 * Turns a customer's data into a goal for one muscle, offers two machines for it and writes the
 * player's answer back to the customer. OnInit runs in a fixed order: the goal picks the muscle,
 * the muscle decides the machines, and the cards then show them. A choice comes back as the
 * UPDATE_FITNESS_PROGRAM message, while the leave button calls its handler directly. Both answers
 * end in PlayHide, whose timeline calls Close, and Close sends the customer's target level out
 * through WAIT_PLAYER_WAKE.
 */
#include "ui/gym/FitnessPlanWindow.h"

#include "core/config/PrefsDef.h"
#include "engine/base/Random.h"
#include "engine/storage/Settings.h"
#include "foundation/base/MsgType.h"
#include "foundation/sound/SoundCache.h"
#include "foundation/ui/UIStacker.h"
#include "management/customers/Customer.h"
#include "management/customers/CustomerManager.h"
#include "management/facilities/FitnessFacilities.h"
#include "management/guide/FirstVisit.h"
#include "management/guide/GuideManager.h"
#include "management/gym/GymManager.h"
#include "services/analytics/AnalysticsUtil.h"
#include "ui/game/UIFitnessPlanFrame.h"
#include "ui/gym/Recommendation.h"

namespace pumvale {

namespace {

constexpr int DAILY_GAIN = 20;
/// The tutorial's two cards, as places in the gym's list of machines.
constexpr std::size_t FIRST_VISIT_BEST = 0, FIRST_VISIT_OTHER = 25;

bool IsFirstVisit() {
    // Both must hold: the stored flag is still 0 and the HELP_VIP guide is pending. It is read
    // afresh at each call, so the muscle and the machines are forced by the same test.
    return engine::Settings::GetInt(PrefsDef::FIRST_FITNESS) == 0 && GuideManager::IsPending(GUIDE_ID::HELP_VIP);
}

bool IsChoiceUntaught() {
    return GuideManager::inst() && !GuideManager::inst()->HasFinishedUIGuide(UIGuideId::SELECT_RIDES);
}

/// The best machine and the other one.
std::pair<FitnessFacilities*, FitnessFacilities*> Recommend(MuscleType muscle) {
    const GymManager& gym = *GymManager::inst();
    const auto& machines = gym.GetAllRides();
    // The tutorial skips the ranking and takes fixed places. `at` throws unless the list holds at
    // least 26 machines.
    if (IsFirstVisit()) return {machines.at(FIRST_VISIT_BEST), machines.at(FIRST_VISIT_OTHER)};

    std::vector<Candidate> candidates;
    candidates.reserve(machines.size());
    // A negative level marks a machine that does not train this muscle. A machine is offered as
    // free only when it is both active and usable.
    for (const FitnessFacilities* machine : machines)
        candidates.push_back({machine->idx(), machine->ridesType(), machine->GetLevel(muscle), machine->isActive() && machine->canUse()});
    const auto [best, other] = RecommendFitnessFacilities(candidates);
    // The ranking works on copies, so its answers are turned back into machines by idx. Either can
    // be null.
    return {best ? gym.GetRides(best->idx) : nullptr, other ? gym.GetRides(other->idx) : nullptr};
}

} // namespace

FitnessPlanWindow::FitnessPlanWindow(Customer* customer) : _customer(customer) {
    fitType = FitScreen::FullScreen;
    LockJoystick();
    CountAsTopWindow();
}

void FitnessPlanWindow::OnInit() {
    UIStacker::OcclusionFullWinUpdate(false);
    GymWindow::OnInit();
    _uiPanel = skin<UI::Game::UIFitnessPlanFrame>();
    InitTodayGoal();
    InitView();
    InitControl();
}

// Reads the power of the target muscle, so InitTodayGoal has to set `_targetMscleType` before the
// first call.
int FitnessPlanWindow::curPower() const {
    return _customer->data().listPartPower.at(MuscleIndex(_targetMscleType));
}

void FitnessPlanWindow::InitTodayGoal() {
    // A reference into the customer's data: a muscle drawn here stays with the customer, and is
    // drawn again only if the field is -1.
    int& muscle = _customer->data().targetMuscleType;
    if (IsFirstVisit())
        muscle = static_cast<int>(MuscleType::Thigh);
    else if (muscle == -1)
        muscle = engine::Random::Range(1, MUSCLE_COUNT + 1);
    _targetMscleType = static_cast<MuscleType>(muscle);
    // Power 35 gives a goal of 55. Within 20 of the maximum, the goal is the maximum itself.
    _targetValue = std::min(curPower() + DAILY_GAIN, MAX_MUSCLE_POWER);
}

void FitnessPlanWindow::InitView() {
    _uiPanel->txtName->SetText(_customer->data().name);
    UI::Game::UIFitnessItmeComp& goal = *_uiPanel->comTodayGoal;
    goal.ShowMuscle(_targetMscleType);
    goal.txtGoal->SetVar("curValue", curPower()).SetVar("targetValue", _targetValue);
    // The bar is filled against the maximum power and not against today's goal, so it is not full
    // when the goal is reached.
    goal.progress->SetFillAmount(static_cast<float>(curPower()) / MAX_MUSCLE_POWER);

    InitCards();
    _uiPanel->comDream->Init(*_customer);
    // Set after InitCards, which fills in the best machine. That one alone decides the page, even
    // if there is another machine to show.
    _uiPanel->ctrl->SetPage(_fitnessFacilities ? "choice" : "noMachine");
    _uiPanel->tlShow->Play({this, &FitnessPlanWindow::ShowGuideFinger});
}

void FitnessPlanWindow::InitCards() {
    const auto [best, other] = Recommend(_targetMscleType);
    // Both start as the best machine. A choice replaces the first, and the second stays for
    // comparison.
    _fitnessFacilities = _goodFitnessFacilities = best;
    if (best) _level.x = best->GetLevel(_targetMscleType);
    if (other) _level.y = other->GetLevel(_targetMscleType);

    _goodCard = _uiPanel->comPrgItem1.get();
    _otherCard = _uiPanel->comPrgItem2.get();
    // Half the time the best machine gets the second card, so its place gives nothing away. The
    // cards are swapped and not the levels: `_level.x` belongs to the best machine on either side.
    if (engine::Random::Value() >= 0.5f) std::swap(_goodCard, _otherCard);
    _goodCard->Init(best, _level.x);
    _otherCard->Init(other, _level.y);
}

void FitnessPlanWindow::ShowGuideFinger() {
    // Points at the best machine, or at the other one if the best one's card takes no touches.
    if (IsChoiceUntaught()) (_goodCard->touchable() ? _goodCard : _otherCard)->DisPlayFinger(true);
}

void FitnessPlanWindow::InitControl() {
    _uiPanel->btnPlay->onClick += {this, &FitnessPlanWindow::OnLeaveBtnClick};
    // This message outlives the window, so ReleaseControl has to remove the handler again.
    MsgType::UPDATE_FITNESS_PROGRAM += {this, &FitnessPlanWindow::OnUpdateFitnessProgram};
}

void FitnessPlanWindow::ReleaseControl() {
    MsgType::UPDATE_FITNESS_PROGRAM -= {this, &FitnessPlanWindow::OnUpdateFitnessProgram};
}

void FitnessPlanWindow::OnUpdateFitnessProgram(FitnessFacilities& machine) {
    _fitnessFacilities = machine;
    OnFinishSelectBtnClick();
    ReportFirstVisit(FirstVisitStep::ChoosePlan);
}

void FitnessPlanWindow::OnFinishSelectBtnClick() {
    // Needs the chosen machine in `_fitnessFacilities`, which OnUpdateFitnessProgram stores just
    // before.
    _customer->SetFitnessFacilities(*_fitnessFacilities);
    CustomerFitnessData& data = _customer->data();
    data.targetRidesType = static_cast<int>(_fitnessFacilities->ridesType());
    data.targetValue = _targetValue;
    data.oldValue = curPower();
    // With levels {3, 1}, choosing the best machine stores 3 and choosing the other stores 1.
    data.targetLevel = _fitnessFacilities == _goodFitnessFacilities ? _level.x : _level.y;

    // Level 0 and the -1 of an unfilled card both count as unsuited.
    const bool isSuited = data.targetLevel > 0;
    _customer->OnTicketChecked(true, !isSuited);
    CustomerManager::inst()->CheckSetFollowGuideManager(&_customer->object());
    GymManager::inst()->ChangeUseNum(1);

    // True only if there is a GuideManager, so the calls below need no check of their own.
    if (IsChoiceUntaught()) {
        _goodCard->DisPlayFinger(false);
        _otherCard->DisPlayFinger(false);
        GuideManager::inst()->FinishUIGuide(UIGuideId::SELECT_RIDES);
    }
    SoundCache::PlayOneShot(SoundCache::cutTicket);
    AnalysticsUtil::CollectTicketCheck(isSuited, true);
    PlayHide();
}

void FitnessPlanWindow::OnLeaveBtnClick() {
    _customer->LeaveGym();
    PlayHide();
}

void FitnessPlanWindow::PlayHide() {
    _uiPanel->SetTouchable(false); // One answer for each customer, however fast the second tap comes.
    _uiPanel->tlShow->Stop();
    _uiPanel->tlHide->Play({this, [this] { Close(); }});
}

void FitnessPlanWindow::Close() {
    // The customer is taken out first, so a repeated Close finds null and sends -1.
    const Customer* customer = std::exchange(_customer, nullptr);
    MsgType::WAIT_PLAYER_WAKE(customer ? customer->data().targetLevel : -1);
    // Clears the flag as well, so that GymWindow::Dispose does not count the same window down
    // again.
    StopCountingAsTopWindow();
    GymWindow::Close();
}

void FitnessPlanWindow::Dispose() {
    ReleaseControl();
    GymWindow::Dispose();
    UIStacker::OcclusionFullWinUpdate(false);
}

} // namespace pumvale
