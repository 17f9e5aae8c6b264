#pragma once

#include "engine/base/Math.h"
#include "engine/ui/draw/Atlas.h"

namespace engine::ui {

class Font;

/// A glyph in the atlas. Its corners are in font sizes from the pen.
struct GlyphSprite {
    Sprite sprite; ///< Without a texture for a blank glyph.
    Vec2 min{0};
    Vec2 max{0};
};

/// The glyphs that have been drawn so far.
class Glyphs {
public:
    /// From here to `EndGathering`, a glyph asked for the first time is blank, and all of them are then drawn side by side on threads.
    static void BeginGathering();
    /// Draws the glyphs gathered. True if there were any, and what was drawn meanwhile must be drawn again.
    static bool EndGathering();

    /// `outline` is in font sizes. What it returns stays good until `Clear`.
    static const GlyphSprite& Get(Font& font, std::uint32_t glyph, float pixelsPerEm, float outline);
    static void Clear();
};

} // namespace engine::ui
