/*
 * Draws glyphs on first demand, packs them into the atlas and keeps their sprites in one shared
 * map. Sizes and outlines are rounded to coarse steps before the lookup, so nearly equal requests
 * share an entry. Between BeginGathering and EndGathering new entries stay blank and are queued;
 * the end draws them on threads and fills them in place. The map, the queue and the flag have no
 * lock, so the calls on Glyphs belong on one thread.
 */
#include "engine/ui/text/Glyphs.h"

#include "engine/base/Crew.h"
#include "engine/ui/text/Font.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace engine::ui {

namespace {

constexpr float SIZES_PER_OCTAVE = 3;
constexpr float MIN_PIXELS = 8, MAX_PIXELS = 256;
constexpr float MAX_OUTLINE = 0.5f;
constexpr float OUTLINE_STEPS_PER_PIXEL = 4;

struct Key {
    Font* font;
    std::uint32_t glyph;
    int pixelsPerEm;
    int outlineSteps;

    auto operator<=>(const Key&) const = default;
};

std::map<Key, GlyphSprite> drawn;

bool isGathering = false;
/// Those to be drawn for `EndGathering`. A map's entries stay where they are, so the texts that hold them see them filled.
std::vector<std::pair<Key, GlyphSprite*>> gathered;

/// Texts of nearly one size share their glyphs.
int StandardSize(float pixelsPerEm) {
    // Rounds to a third of an octave: 36 and 45 both give 40, since their log2 times 3 rounds to
    // 16, and 2^(16/3) is 40.3.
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

/// Safe on any thread.
GlyphImage Draw(const Key& key) {
    GlyphImage image = key.font->Draw(key.glyph, key.pixelsPerEm, static_cast<float>(key.outlineSteps) / OUTLINE_STEPS_PER_PIXEL);
    // A colour font may give a far larger image than was asked for. With 32 wanted the limit is
    // 48, so one of 136 is halved to 68 and then to 34.
    for (; image.pixelsPerEm > 1.5f * static_cast<float>(key.pixelsPerEm); image.pixelsPerEm /= 2, image.corner /= 2)
        image.image = Halved(image.image);
    return image;
}

} // namespace

void Glyphs::BeginGathering() {
    isGathering = true;
}

bool Glyphs::EndGathering() {
    isGathering = false;
    if (gathered.empty()) return false;
    std::vector<GlyphImage> images(gathered.size());
    Crew::ForEach(gathered.size(), [&](std::size_t i) { images[i] = Draw(gathered[i].first); });
    // Packing adds to the shared atlas, so it runs in turn here, after the threads have done the
    // drawing.
    for (std::size_t i = 0; i < gathered.size(); ++i) *gathered[i].second = Pack(images[i]);
    gathered.clear();
    return true;
}

const GlyphSprite& Glyphs::Get(Font& font, std::uint32_t glyph, float pixelsPerEm, float outline) {
    const int size = StandardSize(pixelsPerEm);
    const int outlineSteps =
        static_cast<int>(std::lround(std::min(outline, MAX_OUTLINE) * static_cast<float>(size) * OUTLINE_STEPS_PER_PIXEL));
    const Key key{&font, glyph, size, outlineSteps};
    // A second request for the same key while gathering finds the blank entry, so it is not queued
    // twice.
    const auto [entry, isNew] = drawn.try_emplace(key);
    if (isNew && isGathering)
        gathered.emplace_back(key, &entry->second); // Blank until then.
    else if (isNew)
        entry->second = Pack(Draw(key));
    return entry->second;
}

void Glyphs::Clear() {
    // The queue points into the map, so its entries must not outlive those of the map.
    gathered.clear();
    drawn.clear();
}

} // namespace engine::ui
