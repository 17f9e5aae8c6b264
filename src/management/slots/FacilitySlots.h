#pragma once

#include "management/slots/SlotBase.h"

namespace pumvale {

class Facilities;

/// A slot whose facility is presented by the level-up camera while the player waits.
/// Field: `facilities`, whose `idx` is this slot's number and whose own object is the `objHost`.
class PresentedSlot : public SlotBase {
public:
    void Describe(engine::Fields& field) override;

protected:
    void OnWake() override;
    void PlayUnlockAnm() override;
    /// The camera has arrived and the facility shows.
    virtual void OnPresented() = 0;

    engine::Ref<Facilities> _facilities;

private:
    void OnCameraArrived();
    void OnPoppedIn();

    engine::Vec3 _scale{1};
};

/// Opens a room with its first machine, or a stand.
class FacilitiesSlot final : public PresentedSlot {
    void PlayUnlockAnm() override;
    void OnPresented() override;
};

/// Adds a machine to a room, which gains a level. Its pad's `roomIdx` names the room.
class LevelUpSlot final : public PresentedSlot {
    void OnPresented() override;
};

} // namespace pumvale
