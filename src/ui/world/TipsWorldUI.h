#pragma once

#include "foundation/ui/QuonWorldUIProbe.h"

namespace pumvale {

namespace UI::GameScene {
class UITipsCom;
}

/// A bubble that pops up to show what a customer or a stand needs. Field: `ctrlIdx`, its first picture.
class TipsWorldUI final : public BillboardWorldUIProbe {
public:
    void ShowUI();
    void ShowUI(int idx);
    void HideUI() { object().SetActive(false); }

    void Describe(engine::Fields& field) override;

private:
    void OnWake() override { _orginScale = transform().localScale(); }
    void OnUICreated() override;

    int _ctrlIdx = 0;
    engine::Vec3 _orginScale{1};
    engine::Ref<UI::GameScene::UITipsCom> _uiTipsCom;
    engine::Ref<engine::Tween> _tlShow;
};

} // namespace pumvale
