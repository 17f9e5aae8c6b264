#pragma once

#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextStyle.h"

namespace engine::ui {

class Font;
class Pen;
struct GlyphSprite;

/// A text shaped, broken into lines and shrunk to fit. Places are from the top left of the text's own block.
struct TextLayout {
    static constexpr float UNBOUNDED = 1e9f;
    static constexpr float MIN_SHRINK = 0.5f;

    /// A glyph, or a picture when it has no font. Neither is a character that no font could draw.
    struct Piece {
        Font* font = nullptr;
        std::uint32_t glyph = 0;
        RichText::Look look;
        Vec2 pen{0};
        const GlyphSprite* body = nullptr;
        const GlyphSprite* outline = nullptr;
    };

    std::vector<Piece> pieces;
    Vec2 size{0};
    float shrink = 1;
    int lineCount = 0;
    int missingGlyphs = 0;
    bool overflows = false;
    /// What the pieces' sprites were fetched for; 0 before the first drawing.
    float spritePixelsPerUnit = 0;

    /// Either side of `room` may be `UNBOUNDED`.
    static TextLayout Make(const RichText& text, const TextStyle& style, Vec2 room);

    /// The box of an inline picture, from its pen.
    static Rect PictureBox(const RichText::Look& look);

    void Draw(const Pen& pen, const TextStyle& style, Vec2 corner);
};

} // namespace engine::ui
