#pragma once

#include "engine/audio/MixerGroup.h"
#include "engine/scene/Component.h"

namespace pumvale {

/// Sets the application, the sound and the UI toolkit up on the first frame. It lives for the whole run.
class GameInit final : public engine::Component {
public:
    static engine::Ref<GameInit> inst() { return _inst; }

    engine::MixerGroup musicMixer = engine::MixerGroup::Music();
    engine::MixerGroup sfxMixer = engine::MixerGroup::Effects();

    void Describe(engine::Fields& field) override;

protected:
    void OnWake() override;
    void OnStart() override;

private:
    void OnLateUpdate() override;
    static void InitToolkit();

    static inline engine::Ref<GameInit> _inst;
};

} // namespace pumvale
