#pragma once

#include "engine/scene/Component.h"
#include "management/Anchor.h"

namespace pumvale {

/// A repairer's tools, on the hand that carries the box. Fields: `hammerObj`, `toolboxTf`, `toolboxIdleTf` (where the box stands during
/// the work), `isPlayer` (the box shows only then).
class Toolbox final : public engine::Component {
public:
    void DisplayWork(bool isPlay);

    void Describe(engine::Fields& field) override;

private:
    engine::Ref<engine::SceneObject> _hammerObj, _toolboxTf;
    Anchor _toolboxIdleTf;
    bool _isPlayer = false;
};

} // namespace pumvale
