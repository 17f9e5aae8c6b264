#pragma once

#include "engine/base/Color.h"
#include "engine/render/Painter.h"

namespace engine {

/// A soft spot on the floor that stands in for the shadow of everything under its object, at a fraction of the cost.
class BlobShadow final : public Painter, public Instances<BlobShadow> {
public:
    using Instances<BlobShadow>::ForEachRunning;

    BlobShadow() { order = FLOOR_ORDER; }

    float radius = 1.1f;
    /// Above the object, to clear mats and rugs.
    float height = 0.06f;
    Color color{0.27f, 0.16f, 0.42f, 0.3f};

    void Paint(Canvas& canvas, const View& view) override;
    void Describe(Fields& field) override;
};

} // namespace engine
