#pragma once

#include "engine/scene/Component.h"

namespace pumvale {

class FitnessPlayer;

/// Passes the events of a body's clips on: "OnFitnessEnd" and "OnEnd" to the avatar, if this is its body.
/// "PlaySplashFx0", "PlaySplashFx1" and so on make a splash at that point.
class AnimationEvent final : public engine::Component {
public:
    void OnFitnessEnd();
    void OnEnd();
    void PlaySplashFx(int idx);

    /// Fields: `arrSplashFxPos`.
    void Describe(engine::Fields& field) override;

protected:
    void OnStart() override;

private:
    std::vector<engine::Ref<engine::SceneObject>> _arrSplashFxPos;
    engine::Ref<FitnessPlayer> _player;
};

} // namespace pumvale
