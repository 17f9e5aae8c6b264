#include "engine/ui/text/Glyphs.h"

#include "engine/ui/text/Font.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine::ui {

namespace {

constexpr float SIZES_PER_OCTAVE = 3;
constexpr float MIN_PIXELS = 8, MAX_PIXELS = 256;
constexpr float MAX_OUTLINE = 0.5f;
constexpr float OUTLINE_STEPS_PER_PIXEL = 4;

struct Key {
    const Font* font;
    std::uint32_t glyph;
    int pixelsPerEm;
    int outlineSteps;

    auto operator<=>(const Key&) const = default;
};

std::map<Key, GlyphSprite> drawn;

/// Texts of nearly one size share their glyphs.
int StandardSize(float pixelsPerEm) {
    const float octaves = std::log2(glm::clamp(pixelsPerEm, MIN_PIXELS, MAX_PIXELS));
    return static_cast<int>(std::exp2(std::round(octaves * SIZES_PER_OCTAVE) / SIZES_PER_OCTAVE));
}

GlyphSprite Pack(const GlyphImage& glyph) {
    if (glyph.image.pixels.empty()) return {};
    // A clear rim lets the edge fade out under filtering.
    engine::Image rimmed(glyph.image.width + 2, glyph.image.height + 2);
    for (int y = 0; y < glyph.image.height; ++y) std::copy_n(&glyph.image.At(0, y), glyph.image.width, &rimmed.At(1, y + 1));
    const Vec2 corner = glyph.corner - 1.0f;
    return {Atlas::Add(rimmed), corner / glyph.pixelsPerEm, (corner + Vec2(rimmed.width, rimmed.height)) / glyph.pixelsPerEm};
}

} // namespace

const GlyphSprite& Glyphs::Get(Font& font, std::uint32_t glyph, float pixelsPerEm, float outline) {
    const int size = StandardSize(pixelsPerEm);
    const int outlineSteps =
        static_cast<int>(std::lround(std::min(outline, MAX_OUTLINE) * static_cast<float>(size) * OUTLINE_STEPS_PER_PIXEL));
    const auto [entry, isNew] = drawn.try_emplace({&font, glyph, size, outlineSteps});
    if (isNew) {
        GlyphImage image = font.Draw(glyph, size, static_cast<float>(outlineSteps) / OUTLINE_STEPS_PER_PIXEL);
        for (; image.pixelsPerEm > 1.5f * static_cast<float>(size); image.pixelsPerEm /= 2, image.corner /= 2)
            image.image = Halved(image.image);
        entry->second = Pack(image);
    }
    return entry->second;
}

void Glyphs::Clear() {
    drawn.clear();
}

} // namespace engine::ui
