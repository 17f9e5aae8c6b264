/*
 * Keeps one character for each tutorial step, saved as text in the settings, and steers the arrow,
 * the pointer and the camera probe. OnWake loads the marks and subscribes to the game messages
 * whose handlers finish steps, while Init separately enables the BehaviourTree. Marks can be read
 * only after OnWake, since at() throws on the empty strings before it.
 */
#include "management/guide/GuideManager.h"

#include "core/config/PrefsDef.h"
#include "core/state/Records.h"
#include "engine/ai/tree/BehaviourTree.h"
#include "engine/storage/Settings.h"
#include "foundation/base/MsgType.h"
#include "management/guide/FirstVisit.h"
#include "management/guide/GuideCamProbe.h"
#include "management/guide/PlayerGuidePointer.h"

namespace pumvale {

namespace {

constexpr char DONE = '1', OPEN = '0';

/// The steps that are done when a slot is unlocked.
const std::map<int, GUIDE_ID> mapRidesGuide = {
    {101, GUIDE_ID::UNLOCK_F1},    {102, GUIDE_ID::UNLOCK_F2},       {103, GUIDE_ID::UNLOCK_F3}, {104, GUIDE_ID::UNLOCK_F4},
    {105, GUIDE_ID::UNLOCK_F5},    {106, GUIDE_ID::UNLOCK_F6},       {107, GUIDE_ID::UNLOCK_F7}, {108, GUIDE_ID::UNLOCK_F8},
    {109, GUIDE_ID::UNLOCK_TOWEL}, {10001, GUIDE_ID::UNLOCK_CLEAER},
};

// Brings saved marks to the enum's present length: extra ones are cut, and added or unknown
// characters become '0'. With nothing saved, the default "1" marks NONE as done, so UIGuideId
// starts as "100". Without that, HasAllGuideFinished would find a '0' for NONE.
template <class Id>
std::string LoadMarks(std::string_view key) {
    std::string marks = engine::Settings::GetString(key, "1");
    marks.resize(static_cast<std::size_t>(Id::MAX));
    std::ranges::replace_if(
        marks, [](char mark) { return mark != DONE; }, OPEN);
    return marks;
}

} // namespace

void GuideManager::Describe(engine::Fields& field) {
    SingletonMonoBase::Describe(field);
    field.Required("objGuideArrow", _objGuideArrow);
    field.Required("pointer", _pointer);
    field("probeCamGuide", _probeCamGuide);
}

void GuideManager::OnWake() {
    SingletonMonoBase::OnWake();
    _strGuideMarks = LoadMarks<GUIDE_ID>(PrefsDef::GUIDE_MARK);
    _strUIGuideMarks = LoadMarks<UIGuideId>(PrefsDef::UI_GUIDE_MARK);
    MsgType::RIDES_UNLOCKED += {this, &GuideManager::OnRidesUnlocked};
    MsgType::MONEY_SUCKED += {this, &GuideManager::OnMoneySucked};
    MsgType::PLAYER_JOIN_CONDUCTOR += {this, &GuideManager::OnPlayerJoinConductor};
}

void GuideManager::Init() {
    // The flag is set only when a tree is found, so a call without one does not use up the single
    // start.
    if (auto* tree = GetComponent<engine::BehaviourTree>(); tree && !std::exchange(_hasInited, true)) tree->SetEnabled(true);
}

bool GuideManager::HasFinished(GUIDE_ID id) const {
    return _strGuideMarks.at(static_cast<std::size_t>(id)) == DONE;
}

void GuideManager::FinishGuide(GUIDE_ID id, bool force, bool /*silence*/) {
    if (HasFinished(id) && !force) return;
    // HasFinished above has already checked the range, also when force is set.
    _strGuideMarks[static_cast<std::size_t>(id)] = DONE;
    engine::Settings::SetString(PrefsDef::GUIDE_MARK, _strGuideMarks);
}

bool GuideManager::HasFinishedUIGuide(UIGuideId id) const {
    return _strUIGuideMarks.at(static_cast<std::size_t>(id)) == DONE;
}

void GuideManager::FinishUIGuide(UIGuideId id) {
    _strUIGuideMarks.at(static_cast<std::size_t>(id)) = DONE;
    engine::Settings::SetString(PrefsDef::UI_GUIDE_MARK, _strUIGuideMarks);
}

void GuideManager::ClearUIGuide() {
    // NONE is opened too. The next FinishUIGuide saves the cleared marks with its own, for example
    // "001" for CLICK_FITNESS.
    std::ranges::fill(_strUIGuideMarks, OPEN);
}

void GuideManager::OnMoneySucked() {
    FinishGuide(GUIDE_ID::PICK_MONEY);
}

void GuideManager::OnRidesUnlocked(RidesInst& inst) {
    // Slot 103 finishes UNLOCK_F3, for example; a slot that is not in the map finishes nothing.
    if (const auto step = mapRidesGuide.find(inst.numSlot); step != mapRidesGuide.end()) FinishGuide(step->second);
}

void GuideManager::OnPlayerJoinConductor() {
    if (!HasFinished(GUIDE_ID::SIT_FRONTDESK)) {
        FinishGuide(GUIDE_ID::SIT_FRONTDESK);
        ReportFirstVisit(FirstVisitStep::SitAtDesk);
    }
    // The second sitting counts only after slot 103 has been unlocked, and the mark keeps it from
    // being reported again.
    if (HasFinished(GUIDE_ID::UNLOCK_F3) && !HasFinished(GUIDE_ID::SIT_FRONTDESK2)) {
        // Must come before FIRST_FITNESS is set, because ReportFirstVisit is silent from then on.
        ReportFirstVisit(FirstVisitStep::BackAtDesk);
        engine::Settings::SetInt(PrefsDef::FIRST_FITNESS, 1);
        FinishGuide(GUIDE_ID::SIT_FRONTDESK2);
    }
}

void GuideManager::ShowGuideArrowAt(engine::Vec3 position) {
    // Moved before it is shown, so that it does not appear at its last target first.
    _objGuideArrow->SetPosition(position);
    _objGuideArrow->SetActive(true);
}

void GuideManager::GuidePlayer2(engine::Vec3 position) {
    _pointer->Guide2Pos(position);
}

void GuideManager::Prepare4NewGuide() {
    _objGuideArrow->SetActive(false);
    _pointer->object().SetActive(false);
}

void GuideManager::DoCameraGuideFollow(engine::SceneObject& followTarget) {
    // The probe is an optional field, unlike the arrow and the pointer.
    if (_probeCamGuide) _probeCamGuide->DoFollowGuide(followTarget);
}

void GuideManager::CompleteCameraGuideFollow() {
    if (_probeCamGuide) _probeCamGuide->CompleteFollowGuide();
}

void GuideManager::ApplyGuide4MovingCargo(int state) {
    engine::Ref(GetComponent<engine::BehaviourTree>())->Variable<int>("cargoMoveState") = state;
}

void GuideManager::ApplyGuide4MovingCargoPosIn(engine::SceneObject* posIn) {
    engine::Ref(GetComponent<engine::BehaviourTree>())->Variable<Anchor>("cargoMovePosIn") = posIn;
}

} // namespace pumvale
