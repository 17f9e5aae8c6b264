/*
 * Paints a soft dot on a level square above the object's position, and skips it when the camera
 * cannot see it.
 */
#include "engine/render/BlobShadow.h"

#include "engine/base/Fields.h"
#include "engine/render/Canvas.h"
#include "engine/render/SoftDot.h"

namespace engine {

void BlobShadow::Paint(Canvas& canvas, const View& view) {
    // Only the x scale counts, so the spot stays round; the height is not scaled.
    const float size = radius * transform().worldScale().x;
    const Vec3 center = transform().position() + UP * height;
    if (!view.Sees(Bounds::Around(center, Vec3(size)))) return;
    canvas.AddSprite({.texture = &SoftDot()}, center, RIGHT * size, FORWARD * size, Premultiplied(color));
}

void BlobShadow::Describe(Fields& field) {
    field("radius", radius);
    field("height", height);
    field("color", color);
}

} // namespace engine
