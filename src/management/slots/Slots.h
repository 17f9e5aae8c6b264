#pragma once

#include "management/slots/SlotBase.h"

namespace engine {
class Animator;
}

// The slots of what is not a facility.
namespace pumvale {

class NpcBase;

/// Swaps the old office for the new. Fields: `newOfficeObj`, `oldOfficeObj`, `officeDoorAnim` (optional).
class OfficeSlot final : public SlotBase {
public:
    void Describe(engine::Fields& field) override;

private:
    void OnStart() override;
    void PlayUnlockAnm() override;

    engine::Ref<engine::SceneObject> _newOfficeObj, _oldOfficeObj;
    engine::Ref<engine::Animator> _officeDoorAnim;
};

/// Pops an object up. Fields: `objRides`, `tlPosResetPlayer` (optional: where the player is put, out of its way).
class RidesSlot final : public SlotBase {
public:
    void Describe(engine::Fields& field) override;

private:
    void OnWake() override;
    void BeforeUnlock() override;
    void PlayUnlockAnm() override;

    engine::Ref<engine::SceneObject> _objRides;
    Anchor _tlPosResetPlayer;
    engine::Vec3 _scale{1};
};

/// Hires a staff member. Field: `tlEffectPos`, the object that holds the member. Make that the `objHost` too, and inactive in the file.
class StaffSlot final : public SlotBase {
public:
    void Describe(engine::Fields& field) override;

private:
    void OnStart() override;
    void PlayUnlockAnm() override;
    NpcBase& npc() const;

    Anchor _tlEffectPos;
};

} // namespace pumvale
