#pragma once

#include "engine/scene/Component.h"

namespace pumvale {

/// Moves its object between two local positions for ever. The public members are its fields.
class AutoMover final : public engine::Component {
public:
    enum class Loop { Restart, Yoyo, Incremental };

    engine::Vec3 from{0};
    engine::Vec3 to{0};
    float duration = 1;
    Loop loopType = Loop::Restart;

    void Describe(engine::Fields& field) override;

private:
    void OnStart() override { MoveFrom(from); }
    void MoveFrom(engine::Vec3 start);
};

} // namespace pumvale
