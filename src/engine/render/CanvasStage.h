#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Instances.h"

namespace engine {

/// Hides its object and all below it from cameras, for `Canvas::AddStage` to show inside the UI.
class CanvasStage final : public Component, public Instances<CanvasStage> {
public:
    /// A stage's units are the UI's, which are tiny; outlines are this many times as wide as their materials say.
    static constexpr float OUTLINE_SCALE = 4;
};

} // namespace engine
