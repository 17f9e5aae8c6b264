/*
 * Registers slots, decides whether their pads may show, and carries out an unlock when a pad
 * reports it. InitState sets host and pad from what GameManager holds, and is run again for all
 * slots, for one guide step, or for those that wait on a slot just unlocked. InitData has to come
 * first, because these passes reach only slots in the list.
 */
#include "management/slots/SlotBase.h"

#include "core/config/PrefsDef.h"
#include "core/state/GameManager.h"
#include "engine/base/Text.h"
#include "engine/storage/Settings.h"
#include "foundation/extend/Collections.h"
#include "management/guide/GuideManager.h"

namespace pumvale {

void RidesSlotInfo::Describe(engine::Fields& field) {
    field("numSlot", numSlot);
    field("cost", cost);
    field.AtLeast("cost", cost, 0);
    field("strPreSlots", strPreSlots);
    // Cleared so that a repeated read does not pile up numbers: "104, 106" gives {104, 106} each
    // time. InitInfo appends the chained slot, so it has to come after the read.
    arrPreSlot.clear();
    if (strPreSlots.empty()) return;
    for (const std::string_view piece : engine::Split(strPreSlots, ',')) {
        const auto slot = engine::ParseNumber<int>(engine::Trim(piece));
        field.Check(slot.has_value(), "strPreSlots must be slot numbers with commas between them");
        arrPreSlot.push_back(slot.value_or(0));
    }
}

void SlotBase::Describe(engine::Fields& field) {
    field("objHost", _objHost);
    field.Required("objUnlocker", _objUnlocker);
    field("info", _info);
    field("guid", _guid);
    field("isAutoInit", _isAutoInit);
}

void SlotBase::OnStart() {
    if (_isAutoInit) InitData();
}

void SlotBase::OnDestroy() {
    QuonListExtend::RemoveSole(lstAllSlots, this);
}

void SlotBase::InitInfo(int preSlot) {
    if (preSlot != -1) _info.arrPreSlot.push_back(preSlot);
    InitData();
}

void SlotBase::InitData() {
    // Detached so that a parent being switched off cannot hide the pad.
    object().SetParent(nullptr);
    QuonListExtend::AddSole(lstAllSlots, this);
    // The first cost given for a number is kept. OnDestroy does not remove it, so FetchCost still
    // answers for a slot that is gone.
    dictCost.emplace(numSlot(), _info.cost);
}

template <class Test>
void SlotBase::InitStateWhere(Test test) {
    for (SlotBase* slot : lstAllSlots)
        if (test(*slot)) slot->InitState();
}

void SlotBase::InitAllSlotState() {
    InitStateWhere([](const SlotBase&) { return true; });
}

void SlotBase::UpdateGuiderSlot(GUIDE_ID guid) {
    InitStateWhere([&](const SlotBase& slot) { return slot._guid == guid; });
}

void SlotBase::UpdateRelaySlot(int numSlot) {
    InitStateWhere([&](const SlotBase& slot) { return std::ranges::count(slot._info.arrPreSlot, numSlot) > 0; });
}

int SlotBase::FetchCost(int slotNum) {
    const auto found = dictCost.find(slotNum);
    return found == dictCost.end() ? 0 : found->second;
}

int SlotBase::SlotUnlockGap(const SlotBase& slot) {
    // A pad that is not showing gets a gap beyond any ordinary balance. For one that shows, with
    // 120 of its 500 still missing, a balance of 150 passes CanFullPayRides.
    if (!slot._objUnlocker->activeInHierarchy()) return std::numeric_limits<int>::max();
    const IInvestment* pad = slot._objUnlocker->GetComponent<IInvestment>();
    return pad ? pad->gap() : slot._info.cost;
}

int SlotBase::SlotUnlockGap(int slotNum) {
    for (const SlotBase* slot : lstAllSlots)
        if (slot->numSlot() == slotNum) return SlotUnlockGap(*slot);
    return 0;
}

bool SlotBase::CanFullPayRides(int slotNum) {
    return GameManager::inst()->money() >= SlotUnlockGap(slotNum);
}

bool SlotBase::MayShowPad() const {
    return GameManager::inst()->HasRidesUnlocked(_info.arrPreSlot) && (_guid == GUIDE_ID::NONE || !GuideManager::IsPending(_guid));
}

void SlotBase::InitState() {
    GameManager& game = *GameManager::inst();
    const bool isUnlocked = game.HasRidesUnlocked(numSlot());
    if (isUnlocked && _hasShownPad) return; // It was bought in this run, and presents its host in its own time.
    Show(_objHost, isUnlocked);
    _objUnlocker->SetActive(!isUnlocked && MayShowPad());
    if (!_objUnlocker->activeSelf()) return;

    _hasShownPad = true;
    // The guide's target moves only to a lower number: after pad 105, pad 103 takes over, but 107
    // does not.
    if (guiderUnlockIdx == -1 || guiderUnlockIdx > numSlot()) {
        if (const auto guide = GuideManager::inst()) guide->isUnlcokCamera = false;
        guiderUnlockIdx = numSlot();
        guiderTf = object();
    }
    engine::Ref(_objUnlocker->GetComponent<IUnlockProbe>())->InitProbe(_info, {this, &SlotBase::OnUnlockComplete});
    RidesInst& record = game.FetchRidesInst(numSlot());
    // Zero counts as unset, so later passes keep the value from the first showing.
    if (record.heart_time == 0) record.heart_time = engine::Settings::GetFloat(PrefsDef::HEART_TIME);
}

void SlotBase::OnUnlockComplete() {
    // A second report from the pad must not unlock and present the slot again.
    if (std::exchange(_hasUnlocked, true)) return;
    BeforeUnlock();
    Show(_objHost, true);
    _objUnlocker->SetActive(false);
    // The waiting slots ask GameManager about their predecessors, so this one must count as
    // unlocked by now. Their pads are updated before the presentation starts.
    UpdateRelaySlot(numSlot());
    PlayUnlockAnm();
}

} // namespace pumvale
