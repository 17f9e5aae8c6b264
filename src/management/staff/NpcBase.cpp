/*
 * Keeps a staff member's hiring, levels and sleep. `Init` gives it an id, and `OnUnLock` attaches
 * its saved record, without which speed is not set and efficiency is 0. Sleep runs in steps:
 * `OnJobEnd` marks it tired, `OnSleep` lays it down and lets it be woken, the player's touch
 * starts two timers, and `WakeUp` clears the state for a new run of jobs.
 */
#include "management/staff/NpcBase.h"

#include "core/character/CustomerActor.h"
#include "core/effects/EmojiPlayer.h"
#include "core/state/GameManager.h"
#include "engine/physics/Collider.h"
#include "foundation/base/MsgType.h"
#include "foundation/base/QuonTags.h"
#include "foundation/base/TimeManager.h"
#include "foundation/extend/Collections.h"
#include "management/jobs/Conductor.h"
#include "management/player/PlayerControl.h"

namespace pumvale {

namespace {

// From the start of the player's slap.
constexpr float SLAP_LANDS_SECONDS = 0.1f;
constexpr float WAKING_SECONDS = 1;

} // namespace

void NpcBase::Describe(engine::Fields& field) {
    CustomerBase::Describe(field);
    field("staffType", _staffType);
    field.Required("conductorData", _conductorData);
    field("restPosTf", _restPosTf);
    field("conductor", _conductor);
    field("sleepFx", _sleepFx);
}

NpcBase* NpcBase::GetNpc(int npcId) {
    for (NpcBase* npc : _lstNpc)
        if (npc && npc->_npcId == npcId) return npc;
    return nullptr;
}

void NpcBase::Init(int npcId) {
    _npcId = npcId;
    _lstNpc.emplace_back(this);
    if (GameManager::inst()->HasRidesUnlocked(npcId)) OnUnLock();
}

void NpcBase::OnUnLock() {
    // The record has to come first, as `UpdateDesireSpeed` does nothing while `_info` is null.
    _info = GameManager::inst()->FetchNpcInfo(_npcId);
    UpdateDesireSpeed();
    QuonListExtend::SafeAddAt(dictNpc[_staffType], _conductorData->iconIdx, this);
}

void NpcBase::UpdateDesireSpeed() {
    if (_info) SetDesireSpeed(_isStopMove ? 0 : QuonListExtend::ClampedAt(_conductorData->arrMoveSpeed, _info->moveLevel).x);
}

void NpcBase::WorkLevelUp() {
    MsgType::STAFF_LEVEL_UP(*_conductor);
}

float NpcBase::GetWorkEfficiency() const {
    return _info ? QuonListExtend::ClampedAt(_conductorData->arrWorkEfficiency, _info->workLevel).x : 0;
}

void NpcBase::StopMove() {
    _isStopMove = true;
    UpdateDesireSpeed();
}

void NpcBase::StartMove() {
    // Without an earlier `StopMove` this does nothing, so the level-up effect does not play by
    // mistake.
    if (!std::exchange(_isStopMove, false)) return;
    UpdateDesireSpeed();
    EmojiPlayer::inst()->PlayLvUp(transform().position());
}

bool NpcBase::OnJobEnd() {
    // With a `jobCount` of 3, the calls return false, false and true. A count of 0 or less ends
    // the test before the counter moves.
    if (_conductorData->jobCount <= 0 || ++_curJobCount < _conductorData->jobCount) return false;
    _isSleep = true;
    return true;
}

void NpcBase::OnSleep() {
    // A repeated call during waking must not lay it down again or let the player slap it twice.
    if (_isWaking) return;
    Show(_sleepFx, true);
    _outlook->OnSleep(true);
    _canAwake = true;
}

void NpcBase::OnTriggerEnter(engine::Collider& other) {
    // The exchange stands last, so `_canAwake` is used up only when the player touches a sleeping
    // member, and one sleep gets one slap.
    if (other.tag() != QuonTags::Player || !_isSleep || !std::exchange(_canAwake, false)) return;
    _isWaking = true;
    PlayerControl::inst()->PlaySlapAnim();
    TimeManager::Add(SLAP_LANDS_SECONDS, {this, &NpcBase::EndSleepAnim});
    // Both timers start now: the sleeping pose ends after 0.1 seconds, but `IsSleep` stays true
    // until `WakeUp` at 1 second.
    TimeManager::Add(WAKING_SECONDS, {this, &NpcBase::WakeUp});
}

void NpcBase::EndSleepAnim() {
    _outlook->OnSleep(false);
}

void NpcBase::WakeUp() {
    Show(_sleepFx, false);
    _isSleep = _isWaking = false;
    _curJobCount = 0;
}

bool FrontDeskNPC::OnJobEnd() {
    const bool isTired = NpcBase::OnJobEnd();
    // `NpcBase::OnJobEnd` only marks it as asleep. He does not walk away to rest, so he lies down
    // at once.
    if (isTired) OnSleep();
    return isTired;
}

} // namespace pumvale
