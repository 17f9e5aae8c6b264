#pragma once

#include "engine/scene/Component.h"
#include "management/Anchor.h"

namespace engine {
class Tween;
}

namespace pumvale {

class IInvestment;

/// Throws a note at the pad whenever the player's money reaches a lower multiple of a note's value. Field: `tfBegin`.
class MoneyGun final : public engine::Component {
public:
    void Init(engine::SceneObject& tfTgt);
    void UpdateMoney();
    void End() { _tfTgt = nullptr; }

    void Describe(engine::Fields& field) override;

private:
    void PayMoneyItem();

    Anchor _tfBegin, _tfTgt;
    int _cntMoney = 0;
};

/// Pays the player's money into the pad on which the player stands. Fields: `pps` (money a second), `maxPayDuration`.
class CFO final : public engine::Component {
public:
    void Describe(engine::Fields& field) override;

private:
    void OnWake() override;
    void OnDisable() override { Stop(); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnLateUpdate() override;

    void Invest(engine::Collider& pad);
    void ChangeCost(int value);
    void OnInvestComplete();
    /// What was paid stays paid, and is saved.
    void Stop();

    float _pps = 60;
    float _maxPayDuration = 1.5f;

    engine::Ref<MoneyGun> _moneyGun;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<IInvestment> _investment;
    /// Paid so far.
    int _cost = 0;
    engine::Ref<engine::Tween> _tlPay;
};

} // namespace pumvale
