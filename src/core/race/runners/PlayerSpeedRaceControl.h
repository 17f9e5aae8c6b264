#pragma once

#include "core/race/runners/PlayerRaceBase.h"

namespace pumvale {

/// The avatar's race speed: it rises by itself, with each tap, and past the top with a boost.
class PlayerSpeedRaceControl : public PlayerRaceBase {
public:
    /// The avatar's racer, as one with a speed.
    static engine::Ref<PlayerSpeedRaceControl> Current();

    int power() const override;
    /// True during a tap's swing of the dial or a boost, when the speed does not rise by itself.
    bool IsRaceClick() const { return _isRaceClick; }
    void SetIsRaceClick(bool isClick) { _isRaceClick = isClick; }

    void StartRace() override;
    /// A tap. Returns the new speed.
    float OnRaceClick();
    void OnUseAceProps();
    void OnUseAcePropsEnd();

    void Describe(engine::Fields& field) override;

protected:
    void OnStart() override;
    void BtnLvUp(BtnType type) override;
    /// After each move.
    virtual void CheckPos() {}

    float _curSpeed = 0;
    bool _isCanMove = false;
    bool _isRaceStart = false;
    bool _isStopAddSpeed = false;

private:
    void OnUpdate() override;
    void ReadSpeeds();
    float speedCap() const;

    float _minSpeed = 0;
    float _maxSpeed = 0;
    /// The speed gained in a second without tapping (x) and with a tap (y).
    engine::Vec2 _acceleration{0};
    bool _isRaceClick = false;
    engine::Ref<engine::SceneObject> _fxAceProp;
};

} // namespace pumvale
