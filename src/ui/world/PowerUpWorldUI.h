#pragma once

#include "foundation/ui/QuonWorldUIProbe.h"

namespace pumvale {

enum class MuscleType;

namespace UI::GameScene {
class UIPowerUpCom;
}

/// A muscle's gain, which rises from a customer with each repetition.
class PowerUpWorldUI final : public BillboardWorldUIProbe {
public:
    void ShowUI(MuscleType muscle);

private:
    void OnStart() override;
    void OnUICreated() override;

    engine::Ref<UI::GameScene::UIPowerUpCom> _uiPowerUpCom;
    engine::Ref<engine::Tween> _tlMove;
    float _originY = 0;
};

} // namespace pumvale
