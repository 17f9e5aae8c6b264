#pragma once

#include "foundation/ui/QuonWorldUIProbe.h"

namespace pumvale {

namespace UI::GameScene {
class UIMoneyCom;
}

/// An amount that floats up, is paid to the player, and goes back to the pool "MoneyUI". Field: `money`.
class MoneyWorldUI final : public BillboardWorldUIProbe {
public:
    void Init(int money);

    void Describe(engine::Fields& field) override;

private:
    void OnUICreated() override;
    void Show();
    void Pay();

    engine::Ref<UI::GameScene::UIMoneyCom> _uiMoneyCom;
    engine::Ref<engine::Tween> _sequence;
    int _money = 0;
};

} // namespace pumvale
