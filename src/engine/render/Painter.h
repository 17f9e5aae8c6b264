#pragma once

#include "engine/render/View.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instances.h"

namespace engine {

class Canvas;

/// A component that shows itself as flat triangles in the world, drawn after the meshes when the camera sees its layer.
class Painter : public Component, public Instances<Painter> {
public:
    static constexpr int FLOOR_ORDER = -100;

    /// Painters go from low to high order, and within one order from far to near.
    int order = 0;

    /// Adds triangles at world positions. It is called only for frames that are drawn, so it must not change the game.
    virtual void Paint(Canvas& canvas, const View& view) = 0;
};

} // namespace engine
