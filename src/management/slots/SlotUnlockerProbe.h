#pragma once

#include "foundation/base/QuonTags.h"
#include "management/slots/Investment.h"

namespace pumvale {

class IInvestUI;
struct RidesInst;

/// A pad that takes money. Its object carries a trigger, and it or a child a `QuonWorldUIProbe` whose widget is an `IInvestUI`.
///
/// Fields: `uiType` (the widget's look), `roomIdx` (the room that gains a level; only on level-up pads).
class SlotUnlockerProbe final : public QuonTagger, public IInvestment, public IUnlockProbe {
public:
    SlotUnlockerProbe() { quonTag = QuonTags::Investment; }

    void InitProbe(const RidesSlotInfo& info, engine::Action OnUnlocked) override;
    engine::Vec3 pos() const override { return engine::Vec3(0); }
    int gap() const override;
    void BeInvested(int cnt) override;
    /// Unlocks at once, for nothing.
    void BeInvested();

    void Describe(engine::Fields& field) override;

private:
    void OnUpdate() override;
    void CompatibInstInfo();
    void ShowProgress();
    void Complete();
    void OnBuildComplete();
    void OnBuildEnd();

    int _uiType = -1;
    int _roomIdx = -1;

    RidesSlotInfo _info;
    engine::Action _calleeUnlock;
    engine::Ref<RidesInst> _inst;
    bool _onBeInvested = false;
    bool _unlock = false;
    /// Paid since the last report.
    int _money_num = 0;
    float _timer = 0;
};

/// The widget of the pad on this object; null when it has none.
IInvestUI* InvestUIOf(const engine::SceneObject& pad);

} // namespace pumvale
