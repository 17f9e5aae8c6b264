#pragma once

#include "engine/scene/Component.h"

namespace pumvale {

/// Copies another object's placement after every frame's updates, while that object is active.
class GlobalSyncer final : public engine::Component {
public:
    void SetAlign(engine::SceneObject* target) { _tgtAlign2 = target; }

    void Describe(engine::Fields& field) override;

private:
    void OnLateUpdate() override;

    engine::Ref<engine::SceneObject> _tgtAlign2;
    bool _ignoreScale = false;
};

} // namespace pumvale
