/*
 * Presents a bought facility: it is hidden, the camera travels to it, it pops in with its effects,
 * and the camera returns. Control runs through callbacks from PlayUnlockAnm to OnCameraArrived and
 * OnPoppedIn, with the DUTY lock held from the first to the last. Subclasses use OnPresented to
 * bring the facility into its new state.
 */
#include "management/slots/FacilitySlots.h"

#include "core/camera/CameraManager.h"
#include "core/effects/EmojiPlayer.h"
#include "foundation/base/MsgType.h"
#include "foundation/sound/SoundCache.h"
#include "management/PopIn.h"
#include "management/facilities/Facilities.h"
#include "management/gym/GymManager.h"
#include "management/player/PlayerControl.h"

namespace pumvale {

void PresentedSlot::Describe(engine::Fields& field) {
    SlotBase::Describe(field);
    field.Required("facilities", _facilities);
}

void PresentedSlot::OnWake() {
    _scale = _facilities->transform().localScale();
}

void PresentedSlot::PlayUnlockAnm() {
    // OnUnlockComplete has just shown the host, so the facility is hidden again until the camera
    // arrives.
    _facilities->object().SetActive(false);
    PlayerControl::inst()->LockJoystick(BreakJoyStickType::DUTY);
    CameraManager::inst()->Change(CineCameraId::RoomLvUpCamera, &_facilities->GetLvUpCameraTf(), {this, &PresentedSlot::OnCameraArrived});
}

void PresentedSlot::OnCameraArrived() {
    PopIn(_facilities->object(), _scale).OnComplete({this, &PresentedSlot::OnPoppedIn});
    OnPresented();
    if (_facilities->facilitieType() == FacilitieType::Fitness) GymManager::inst()->OnFitnessFacilitiesUnlocked();
    EmojiPlayer::inst()->PlayUnlock(_facilities->transform().position());
    SoundCache::PlayOneShot(SoundCache::unlocked);
}

void PresentedSlot::OnPoppedIn() {
    CameraManager::inst()->Change(CineCameraId::Idle);
    PlayerControl::inst()->UnlockJoystick(BreakJoyStickType::DUTY);
}

void FacilitiesSlot::PlayUnlockAnm() {
    _facilities->UnLockFacilities();
    PresentedSlot::PlayUnlockAnm();
}

void FacilitiesSlot::OnPresented() {
    _facilities->InitState();
    // An AutoUnlockRoom that lists this slot opens on the message; Fitness machines do not send
    // it.
    if (_facilities->facilitieType() != FacilitieType::Fitness) MsgType::STOREHOUSE_UNLOCKED(numSlot());
}

void LevelUpSlot::OnPresented() {
    _facilities->FacilitiesLevelUp();
}

} // namespace pumvale
