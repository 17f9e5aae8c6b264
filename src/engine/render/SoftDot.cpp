/*
 * Builds a white disc whose alpha fades at the rim once, on the first call, and hands the same
 * texture to every caller.
 */
#include "engine/render/SoftDot.h"

#include "engine/base/Math.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr int SIZE = 64;
constexpr float SOLID_RADIUS = 0.62f;
constexpr float OUTER_RADIUS = 0.97f;

Image DrawDot() {
    Image image(SIZE, SIZE, Rgba8(255));
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            // Pixel centres are mapped to -1..1, so a corner lies near 1.39 and is clear.
            const float distance = glm::length((Vec2(x, y) + 0.5f) / (SIZE / 2.0f) - 1.0f);
            image.At(x, y).a = static_cast<std::uint8_t>(255 * (1 - glm::smoothstep(SOLID_RADIUS, OUTER_RADIUS, distance)));
        }
    }
    return image;
}

} // namespace

const Texture& SoftDot() {
    static const Texture dot(DrawDot());
    return dot;
}

} // namespace engine
