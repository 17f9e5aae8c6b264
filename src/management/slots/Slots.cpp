/*
 * Gives three kinds of slot their own start and unlock behaviour by overriding the hooks of
 * `SlotBase`. One swaps two offices, one pops an object up, and one brings in a staff member. The
 * office and staff slots also look up the saved state at start, directly or through the member, so
 * a slot bought earlier is restored without its unlock effects.
 */
#include "management/slots/Slots.h"

#include "core/effects/EmojiPlayer.h"
#include "core/state/GameManager.h"
#include "engine/animation/Animator.h"
#include "foundation/sound/SoundCache.h"
#include "management/PopIn.h"
#include "management/player/PlayerControl.h"
#include "management/staff/NpcBase.h"

namespace pumvale {

void OfficeSlot::Describe(engine::Fields& field) {
    SlotBase::Describe(field);
    field.Required("newOfficeObj", _newOfficeObj);
    field.Required("oldOfficeObj", _oldOfficeObj);
    field("officeDoorAnim", _officeDoorAnim);
}

void OfficeSlot::OnStart() {
    SlotBase::OnStart();
    const bool isUnlocked = GameManager::inst()->HasRidesUnlocked(numSlot());
    _newOfficeObj->SetActive(isUnlocked);
    _oldOfficeObj->SetActive(!isUnlocked);
    if (_officeDoorAnim) _officeDoorAnim->SetEnabled(isUnlocked);
}

void OfficeSlot::PlayUnlockAnm() {
    constexpr float NEW_OFFICE_DELAY = 0.2f;
    // The old office is hidden only when its shrinking ends, as hiding it sooner would cut the
    // animation off. The new one starts 0.2 seconds after the old one.
    engine::tween::Scale(*_oldOfficeObj, POP_TINY_SCALE, POP_SECONDS)
        .SetEase(engine::Ease::OutBack)
        .OnComplete({this, [this] { _oldOfficeObj->SetActive(false); }});
    PopIn(*_newOfficeObj, _newOfficeObj->localScale()).SetDelay(NEW_OFFICE_DELAY);
    if (_officeDoorAnim) _officeDoorAnim->SetEnabled(true);
    EmojiPlayer::inst()->PlayUnlock(_newOfficeObj->position());
    SoundCache::PlayOneShot(SoundCache::unlocked);
}

void RidesSlot::Describe(engine::Fields& field) {
    SlotBase::Describe(field);
    field.Required("objRides", _objRides);
    field("tlPosResetPlayer", _tlPosResetPlayer);
}

void RidesSlot::OnWake() {
    // Kept from waking, so that the pop in `PlayUnlockAnm` has the object's own size as its
    // target, whatever has scaled it since.
    _scale = _objRides->localScale();
}

void RidesSlot::BeforeUnlock() {
    if (const auto player = PlayerControl::inst(); player && _tlPosResetPlayer) player->Teleport(*_tlPosResetPlayer);
}

void RidesSlot::PlayUnlockAnm() {
    PopIn(*_objRides, _scale);
    EmojiPlayer::inst()->PlayUnlock(_objRides->position());
}

void StaffSlot::Describe(engine::Fields& field) {
    SlotBase::Describe(field);
    field.Required("tlEffectPos", _tlEffectPos);
}

NpcBase& StaffSlot::npc() const {
    // The member may still be inactive before it is hired, and a search of active objects alone
    // would miss it.
    return *engine::Ref(_tlEffectPos->GetComponentInChildren<NpcBase>(engine::Search::IncludeInactive));
}

void StaffSlot::OnStart() {
    SlotBase::OnStart();
    // The slot's number becomes the member's id. `Init` calls `OnUnLock` itself if the slot is
    // already unlocked; a purchase made later reaches it through `PlayUnlockAnm`.
    npc().Init(numSlot());
}

void StaffSlot::PlayUnlockAnm() {
    npc().OnUnLock();
    EmojiPlayer::inst()->PlayStaffUnlock(_tlEffectPos->position());
    SoundCache::PlayOneShot(SoundCache::unlocked);
}

} // namespace pumvale
