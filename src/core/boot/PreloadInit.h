#pragma once

#include "engine/scene/Component.h"

namespace pumvale {

/// Registers the windows and opens the first ones. It pumps `CodePipeline` for the whole run, so its object must outlive the scene.
class PreloadInit final : public engine::Component {
protected:
    void OnWake() override;

private:
    void OnUpdate() override;
    void InitLoader();
    void LoadUIPack();
    void OnUIPreladComplete();
};

} // namespace pumvale
