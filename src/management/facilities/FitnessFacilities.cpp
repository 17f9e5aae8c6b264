/*
 * Keeps a machine's lasting state: its skin and the dirty and bad flags, held in the record
 * `_ridesInst` and saved whenever a flag changes. Wear sets the flags after a workout and leads to
 * OnDirty or OnBad, which close the desks. OnClean and OnRepairCompleted each clear one flag, and
 * the machine opens again only when both are clear. InitState has to come first, because it
 * fetches the record and the model that the other steps use.
 */
#include "management/facilities/FitnessFacilities.h"

#include "core/effects/EmojiPlayer.h"
#include "core/machine/FacilitieSkinControl.h"
#include "core/state/GameManager.h"
#include "engine/physics/Collider.h"
#include "foundation/base/QuonTags.h"
#include "management/desks/TicketGate.h"
#include "management/gym/GymManager.h"
#include "management/jobs/MachineSpots.h"
#include "management/money/MoneyMatrix.h"
#include "management/player/PlayerControl.h"
#include "management/rooms/RoomControl.h"
#include "ui/gym/GameFrameWindow.h"

namespace pumvale {

void FitnessData::Describe(engine::Fields& field) {
    field("muscleGrowthSpeed_normal", muscleGrowthSpeed_normal);
    field("muscleGrowthSpeed_up", muscleGrowthSpeed_up);
    field("animSpeed", animSpeed);
    field("lstMuscleType", lstMuscleType);
    field("lstLevelAndRate", lstLevelAndRate);
    // LevelAndRateOf finds a muscle in one list and uses its index in the other, so the lengths
    // must match.
    field.Check(!lstMuscleType.empty() && lstMuscleType.size() == lstLevelAndRate.size(), "give muscles, each with its level and rate");
}

void FitnessFacilities::Describe(engine::Fields& field) {
    Facilities::Describe(field);
    field("ridesType", _ridesType);
    field("cineCameraId", _cineCameraId);
    field("closeUpTime", _closeUpTime);
    field.Required("ftnessData", _ftnessData);
    // Has to follow the reading of the data and precede the next field, so that the data's muscles
    // serve as the default.
    _lstMuscleType = _ftnessData.lstMuscleType;
    field("lstMuscleType", _lstMuscleType);
    field("fitnessTfArr", _fitnessTfArr);
    field("fitnessCameraTfArray", _fitnessCameraTfArray);
    field("fitnessEndCameraTfArray", _fitnessEndCameraTfArray);
    field("moneyHub", _moneyHub);
    field("skinControl", _skinControl);
    field("tfMoneyArray", _tfMoneyArray);
}

int FitnessFacilities::skinId() const {
    // With a TOP_SKIN of 2, a recorded 5 counts as 2 and a -1 as 0. Before the record is fetched
    // the answer is 0.
    return _ridesInst ? std::clamp(_ridesInst->skinId, 0, TOP_SKIN) : 0;
}

void FitnessFacilities::InitState() {
    _ridesInst = GameManager::inst()->FetchRidesInst(_idx);
    ShowModel();
    // Comes before the flags are looked at, because Close, reached through OnBad or OnDirty, must
    // be able to withdraw the offer.
    OfferBuild(true);
    // A broken machine gets its use count, and its dirt if any, in OnRepairCompleted instead.
    if (_ridesInst->bad) return OnBad();
    ResetUseCount();
    if (_ridesInst->dirty) OnDirty();
}

void FitnessFacilities::UpdateSkin() {
    EmojiPlayer::inst()->PlayUnlock(transform().position());
    ShowModel();
    if (skinId() >= TOP_SKIN) OfferBuild(false);
}

void FitnessFacilities::ShowModel() {
    _fitnessModel = _skinControl->UpdateModel(skinId());
    _fitnessModel->object().SetActive(true);
}

void FitnessFacilities::OfferBuild(bool isOffered) {
    // The trigger is optional. The skin is tested here too, so reopening a machine with the top
    // skin doesn't bring the offer back.
    if (auto* trigger = GetComponent<engine::Collider>()) trigger->SetEnabled(isOffered && skinId() < TOP_SKIN);
}

void FitnessFacilities::ResetUseCount() {
    _curUseCount = QuonListExtend::ClampedAt(GymManager::inst()->ticketPriceData()->arrRidesUseNum, skinId());
}

void FitnessFacilities::Wear() {
    _ridesInst->dirty = 1;
    // Compares the count before lowering it: starting from 3, the uses see 3, 2 and 1, and the
    // third breaks the machine. A count that starts at 0 passes below zero without marking it bad.
    if (_curUseCount-- == 1) _ridesInst->bad = 1;
    GameManager::inst()->SaveRides();
    // After the last use both flags are set, but only the breakdown is announced. The dirt follows
    // once the repair is done.
    if (_ridesInst->bad)
        OnBad();
    else
        OnDirty();
}

void FitnessFacilities::Close() {
    OfferBuild(false);
    _canUse = false;
    // Also marks each desk closed, which makes ApplyJoinIn pass over it.
    for (TicketGate* gate : _arrTicketGates) gate->OnStopTicketChecker();
}

void FitnessFacilities::OpenIfReady() {
    if (_ridesInst->dirty || _ridesInst->bad) return;
    // Reached once per closure: a machine both dirty and bad returns above after the first chore,
    // and lowers the number only after the second.
    GymManager::inst()->ChangeUseNum(-1);
    for (TicketGate* gate : _arrTicketGates) gate->OnStartTicketChecker();
    _canUse = true;
    OfferBuild(true);
}

void FitnessFacilities::OnDirty() {
    Close();
    if (_cleanChecker) _cleanChecker->Dirty(_isWaitCamera);
    _roomControl->OnDirty();
}

void FitnessFacilities::OnClean() {
    _ridesInst->dirty = 0;
    GameManager::inst()->SaveRides();
    OpenIfReady();
    _roomControl->OnClean();
}

void FitnessFacilities::OnBad() {
    Close();
    _fitnessModel->ChangeObjState(false);
    if (_repairChecker) _repairChecker->Bad(_isWaitCamera);
    // Cleared so that an OnDirty following the repair doesn't wait for a camera that has long
    // moved on.
    _isWaitCamera = false;
}

void FitnessFacilities::OnRepairCompleted() {
    _ridesInst->bad = 0;
    GameManager::inst()->SaveRides();
    _fitnessModel->ChangeObjState(true);
    ResetUseCount();
    if (_ridesInst->dirty)
        OnDirty();
    else
        OpenIfReady();
}

const engine::Vec2* FitnessFacilities::LevelAndRateOf(MuscleType muscle) const {
    const auto& muscles = _ftnessData.lstMuscleType;
    const auto found = std::ranges::find(muscles, muscle);
    // The pointer leads into `_ftnessData`, so it is good only while that list is unchanged.
    return found == muscles.end() ? nullptr : &_ftnessData.lstLevelAndRate[found - muscles.begin()];
}

int FitnessFacilities::GetLevel(MuscleType muscle) const {
    constexpr int TOP_LEVEL = 5;
    const engine::Vec2* entry = LevelAndRateOf(muscle);
    // The room's level is capped before the offset as well as after. Level 7 with offset -1 gives
    // 5 - 1 = 4, and level 4 with offset 3 gives 7, cut to 5.
    return entry ? std::min(std::min(_roomControl->level(), TOP_LEVEL) + static_cast<int>(entry->x), TOP_LEVEL) : -1;
}

float FitnessFacilities::GetRate(MuscleType muscle) const {
    const engine::Vec2* entry = LevelAndRateOf(muscle);
    return entry ? entry->y : -1;
}

int FitnessFacilities::GetFitnessCount(bool isVip) const {
    const RoomData& room = _roomControl->curRoomData();
    return isVip ? room.vip_FitnessCount : room.fitnessCount;
}

void FitnessFacilities::OnTriggerEnter(engine::Collider& other) {
    if (other.tag() != QuonTags::Player || !GameManager::showGem() || skinId() >= TOP_SKIN || !PlayerControl::inst()->notAlign()) return;
    if (const auto hud = GameFrameWindow::Inst()) hud->ShowOpenBuildBtn(*this);
}

void FitnessFacilities::OnTriggerExit(engine::Collider& other) {
    // Doesn't repeat the conditions for showing the button, since the skin may have reached the
    // top while the player stood here.
    if (const auto hud = GameFrameWindow::Inst(); hud && other.tag() == QuonTags::Player) hud->HideOpenBuildBtn();
}

} // namespace pumvale
