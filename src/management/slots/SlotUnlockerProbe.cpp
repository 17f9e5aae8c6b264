/*
 * Takes money on a pad until a slot's price is met, then unlocks the slot and tells its owner
 * through a callback. `InitProbe` must run first, since it fetches the record that payments are
 * written into. Each payment goes through `BeInvested(int)`, which redraws the progress and ends
 * in `Complete` once nothing is missing. If the slot has a machine, the callback waits for the
 * build window; otherwise it runs at once.
 */
#include "management/slots/SlotUnlockerProbe.h"

#include "core/state/Amount.h"
#include "core/state/GameManager.h"
#include "engine/base/Time.h"
#include "foundation/base/MsgType.h"
#include "foundation/ui/QuonWorldUIProbe.h"
#include "foundation/ui/WindowManager.h"
#include "management/facilities/FitnessFacilities.h"
#include "management/guide/FirstVisit.h"
#include "management/guide/GuideManager.h"
#include "management/gym/GymManager.h"
#include "management/slots/SlotBase.h"
#include "services/analytics/AnalysticsUtil.h"
#include "ui/WindowId.h"
#include "ui/world/IInvestUI.h"

namespace pumvale {

namespace {

/// A run of payments is reported this long after its last.
constexpr float REPORT_DELAY = 0.5f;
constexpr int FIRST_BUILD = 0;

} // namespace

// The cast also gives null for a widget of another kind, so callers test the result before use.
IInvestUI* InvestUIOf(const engine::SceneObject& pad) {
    auto* probe = pad.GetComponentInChildren<QuonWorldUIProbe>();
    return probe ? dynamic_cast<IInvestUI*>(probe->ui()) : nullptr;
}

void SlotUnlockerProbe::Describe(engine::Fields& field) {
    QuonTagger::Describe(field);
    field("uiType", _uiType);
    field("roomIdx", _roomIdx);
}

void SlotUnlockerProbe::InitProbe(const RidesSlotInfo& info, engine::Action OnUnlocked) {
    _info = info;
    _calleeUnlock = std::move(OnUnlocked);
    _inst = GameManager::inst()->FetchRidesInst(info.numSlot);
    if (IInvestUI* widget = InvestUIOf(object())) widget->InitUIType(_uiType);
    CompatibInstInfo();
    ShowProgress();
}

// The money missing afterwards is between 5 and 10. At a cost of 100, a payed amount of 103 gives
// an excess of 3, and 5 / 3 is 1 in whole numbers, so payed becomes 90 + 3 = 93; at 120, 5 / 20 is
// 0 and payed becomes 90. An excess of 0 has its own case because it would divide by zero.
void SlotUnlockerProbe::CompatibInstInfo() {
    // A price may have dropped since the save was made, and a locked pad must still miss something.
    const int excess = _inst->payed - _info.cost;
    if (excess >= 0) _inst->payed = excess == 0 ? _info.cost - 5 : _info.cost - 10 + excess * (5 / excess);
}

void SlotUnlockerProbe::ShowProgress() {
    if (IInvestUI* widget = InvestUIOf(object())) widget->UpdateProgress(_inst->payed, _info.cost);
}

int SlotUnlockerProbe::gap() const {
    return _inst ? _info.cost - _inst->payed : -1;
}

void SlotUnlockerProbe::BeInvested(int cnt) {
    _onBeInvested = true;
    _money_num += cnt;
    // Each payment restarts the wait, so payments of 10 at 0, 0.3 and 0.6 seconds make one report
    // of 30 at about 1.1 seconds.
    _timer = 0;
    _inst->payed += cnt;
    GameManager::inst()->InvalidateData();
    ShowProgress();
    // `_unlock` keeps a payment that arrives after the price is met from completing the slot
    // again.
    if (gap() <= 0 && !_unlock) Complete();
}

void SlotUnlockerProbe::BeInvested() {
    GameManager::inst()->UnlockRidesSlot(*_inst);
    _calleeUnlock();
}

void SlotUnlockerProbe::Complete() {
    _onBeInvested = false;
    _unlock = true;
    SlotBase::guiderUnlockIdx = -1;
    SlotBase::guiderTf = nullptr;
    if (_roomIdx != -1) GameManager::inst()->RidesLevelUp(_roomIdx);
    GameManager::inst()->UnlockRidesSlot(*_inst);

    FitnessFacilities* machine = GymManager::inst()->GetRides(_info.numSlot);
    if (!machine) return OnBuildEnd();
    // Listens before the window opens, so that a build that completes during the call is not
    // missed.
    MsgType::BUILD_COMPLETE += {this, &SlotUnlockerProbe::OnBuildComplete};
    WindowManager::Open(WindowId::BUILD_RIDES, machine, FIRST_BUILD);
}

void SlotUnlockerProbe::OnBuildComplete() {
    // Stops listening first, so that a later build does not run the unlock callback again.
    MsgType::BUILD_COMPLETE -= {this, &SlotUnlockerProbe::OnBuildComplete};
    OnBuildEnd();
}

void SlotUnlockerProbe::OnBuildEnd() {
    if (_info.numSlot == GuideManager::FIRST_BOUGHT_SLOT) ReportFirstVisit(FirstVisitStep::BuildRoom);
    _calleeUnlock();
}

void SlotUnlockerProbe::OnUpdate() {
    if (!_onBeInvested || gap() <= 0) return;
    _timer += engine::Time::delta();
    if (_timer < REPORT_DELAY) return;
    const GameManager& game = *GameManager::inst();
    AnalysticsUtil::CollectBuild(_info.numSlot, game.money(), std::exchange(_money_num, 0), 0, 0, game.heart_time());
    _timer = 0;
    _onBeInvested = false;
}

} // namespace pumvale
