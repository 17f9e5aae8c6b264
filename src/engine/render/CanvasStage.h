#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Instances.h"

namespace engine {

/// Hides its object and all below it from cameras, for `Canvas::AddStage` to show inside the UI.
class CanvasStage final : public Component, public Instances<CanvasStage> {};

} // namespace engine
