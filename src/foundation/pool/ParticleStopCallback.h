#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace pumvale {

/// Puts an effect back into its pool when its particles have stopped.
class ParticleStopCallback final : public engine::Component {
public:
    void Describe(engine::Fields& field) override;

protected:
    void OnWake() override;

private:
    void OnParticleSystemStopped();

    std::string _fxTag;
};

} // namespace pumvale
