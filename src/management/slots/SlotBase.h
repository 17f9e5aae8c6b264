#pragma once

#include "engine/scene/Component.h"
#include "management/Anchor.h"
#include "management/guide/GuideId.h"
#include "management/slots/Investment.h"

#include <map>

namespace pumvale {

/// Something to buy: it shows a pad while it is locked and may be bought, and what it hosts once it has been.
/// Its object stands where the pad is, and moves to the top of the scene when it registers.
///
/// Fields: `info` ({`numSlot`, `cost`, `strPreSlots`}), `objUnlocker` (the pad), `objHost` (optional), `guid` (the tutorial step that the
/// pad waits for), `isAutoInit` (turn it off for one that a room's `slotArray` holds).
class SlotBase : public engine::Component {
public:
    /// The lowest slot whose pad has shown since the last completed payment, or -1; and its object.
    static inline int guiderUnlockIdx = -1;
    static inline Anchor guiderTf;

    static void InitAllSlotState();
    static void UpdateGuiderSlot(GUIDE_ID guid);
    static void UpdateRelaySlot(int numSlot);
    static int FetchCost(int slotNum);
    /// The money still missing; the largest int while the pad is hidden.
    static int SlotUnlockGap(const SlotBase& slot);
    static int SlotUnlockGap(int slotNum);
    static bool CanFullPayRides(int slotNum);

    int numSlot() const { return _info.numSlot; }
    /// Adds a precondition, unless it is -1, and registers.
    virtual void InitInfo(int preSlot);

    void Describe(engine::Fields& field) override;

protected:
    void OnStart() override;
    void OnDestroy() override;
    virtual void PlayUnlockAnm() {}
    virtual void BeforeUnlock() {}

private:
    template <class Test>
    static void InitStateWhere(Test test);

    void InitData();
    void InitState();
    bool MayShowPad() const;
    void OnUnlockComplete();

    static inline std::vector<engine::Ref<SlotBase>> lstAllSlots;
    static inline std::map<int, int> dictCost;

    engine::Ref<engine::SceneObject> _objHost, _objUnlocker;
    RidesSlotInfo _info;
    GUIDE_ID _guid = GUIDE_ID::NONE;
    bool _isAutoInit = true;
    bool _hasShownPad = false;
    bool _hasUnlocked = false;
};

} // namespace pumvale
