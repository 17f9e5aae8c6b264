#pragma once

#include "foundation/ui/QuonWorldUIProbe.h"

namespace pumvale {

namespace UI::GameScene {
class UIVIPHeadCom;
}

/// The badge over a VIP or a super customer.
class VipWorldUIProbe final : public BillboardWorldUIProbe {
public:
    /// Reads as the badge's page, which is one less than what was set.
    int VipType() const { return _vipType; }
    void SetVipType(int value);
    /// A new badge is for the gym's own camera alone; this lets every camera see it.
    void ResetUILayer();

private:
    void OnUICreated() override;

    engine::Ref<UI::GameScene::UIVIPHeadCom> _vipHead;
    int _vipType = 0;
};

} // namespace pumvale
