/*
 * Lays a rich text out in a given room and draws it. Make shapes the characters into atoms at full
 * size, breaks these into lines, finds a shrink factor and stores scaled pieces with their pens.
 * Draw then fetches sprites for the pieces when the pen's scale calls for others, and paints
 * shadows and outlines before letters and pictures. Breaking works at full size throughout; the
 * shrink is applied just once, when the pieces are placed.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/draw/Pen.h"
#include "engine/ui/draw/Picture.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/Glyphs.h"

#include <linebreak.h>

#include <algorithm>
#include <span>

namespace engine::ui {

namespace {

// In font sizes. Lines are centred on their capitals, which is what looks centred on a button.
constexpr float CAPITAL_HEIGHT = 0.73f;
constexpr float PICTURE_HEIGHT = 1.15f;
constexpr float SHRINK_STEP = 0.05f;
constexpr float TOLERANCE = 0.01f;

/// A piece with what line breaking needs to know of it, at full size.
struct Atom {
    TextLayout::Piece piece;
    float advance = 0;
    char32_t character = 0;
    bool mayEndLine = false;

    bool isBlank() const { return character == U' ' || character == U'\n' || character == U'\r' || character == 0x200B; }
};

// The atoms are a view into the vector that Make holds, so a line must not outlive it.
struct Line {
    std::span<const Atom> atoms;
    float width = 0;
    float fontSize = 0;
};

// Measured at full size. The width includes the outline on both sides, the height the full leading
// of each line.
struct Block {
    std::vector<Line> lines;
    Vec2 size{0};
    bool splitsWord = false;
};

// Cuts the text into runs of one font and one size, since a run is shaped in a single call. Colour
// does not end a run, so letters of different colours can still join or kern; each glyph takes the
// look of its first character.
std::vector<Atom> Shape(const RichText& text) {
    const std::u32string& characters = text.characters;
    const std::vector<Font*> fonts = Fonts::Choose(characters);
    std::string breaks(characters.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(characters.data()), characters.size(), nullptr, breaks.data());

    std::vector<Atom> atoms;
    for (std::size_t first = 0, end = 0; first < fonts.size(); first = end) {
        const RichText::Look& look = text.looks[first];
        end = first + 1;
        if (look.picture) {
            atoms.push_back({TextLayout::Piece{nullptr, 0, look}, TextLayout::PictureBox(look).width, characters[first],
                             breaks[first] == LINEBREAK_ALLOWBREAK});
            continue;
        }
        // Without a font the character still becomes an atom, of no width, so that Make can count
        // it as missing.
        if (!fonts[first]) {
            atoms.push_back({TextLayout::Piece{nullptr, 0, look}, 0, characters[first], breaks[first] == LINEBREAK_ALLOWBREAK});
            continue;
        }
        while (end < fonts.size() && fonts[end] == fonts[first] && text.looks[end].size == look.size && !text.looks[end].picture) ++end;

        const std::vector<ShapedGlyph> glyphs = fonts[first]->Shape(characters, first, end - first);
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const ShapedGlyph& glyph = glyphs[i];
            // A glyph stands for the characters up to the next glyph's first. If a ligature begins
            // at 3 and the next glyph at 5, the break after character 4 decides. Where several
            // glyphs share one character, only the last of them may end the line.
            const std::size_t next = i + 1 < glyphs.size() ? glyphs[i + 1].character : end;
            const bool mayEndLine = next > glyph.character && breaks[next - 1] == LINEBREAK_ALLOWBREAK;
            atoms.push_back({{fonts[first], glyph.id, text.looks[glyph.character], glyph.offset * look.size},
                             glyph.advance * look.size,
                             characters[glyph.character],
                             mayEndLine});
        }
    }
    return atoms;
}

/// How many of the atoms go on the first line. A word that is longer than a line is split.
std::size_t FirstLineLength(std::span<const Atom> atoms, float maxWidth, bool& splitsWord) {
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        // The newline belongs to the line that it ends, so a text that ends in one gets no empty
        // line after it.
        if (atoms[i].character == U'\n') return i + 1;
        width += atoms[i].advance;
        // The first atom is taken however wide it is, or Break would never come to an end. Blanks
        // may hang over the edge, as Break trims them.
        if (i > 0 && width > maxWidth + TOLERANCE && atoms[i].advance > 0 && !atoms[i].isBlank()) {
            splitsWord |= lastBreak == 0;
            // With atoms 10 wide, "ab cd" in a width of 35 overflows at c, and the line goes back
            // to the break after the space: 3 atoms. Without such a break it ends just before the
            // atom that overflowed.
            return lastBreak > 0 ? lastBreak : i;
        }
        if (atoms[i].mayEndLine) lastBreak = i + 1;
    }
    return atoms.size();
}

Block Break(std::span<const Atom> atoms, const TextStyle& style, float maxWidth) {
    Block block;
    while (!atoms.empty()) {
        const std::size_t length = FirstLineLength(atoms, maxWidth, block.splitsWord);
        // Starting from the first atom's size gives a line its height even when trimming leaves
        // nothing in it.
        Line line{atoms.first(length), 0, atoms.front().piece.look.size};
        atoms = atoms.subspan(length);
        while (!line.atoms.empty() && line.atoms.back().isBlank()) line.atoms = line.atoms.first(line.atoms.size() - 1);
        for (const Atom& atom : line.atoms) {
            line.width += atom.advance;
            line.fontSize = std::max(line.fontSize, atom.piece.look.size);
        }
        block.size = {std::max(block.size.x, line.width), block.size.y + line.fontSize * style.leading};
        block.lines.push_back(line);
    }
    block.size.x += 2 * style.outline;
    return block;
}

/// The largest scale at which the block fits. The gaps above the first line and below the last need no room.
float FittingScale(const Block& block, const TextStyle& style, Vec2 room) {
    if (block.lines.empty()) return 1;
    // One line of size 40 with a leading of 1.2 is 48 high, but 8 of that is gap, so it needs a
    // room of 40.
    const float gaps = (style.leading - 1) * (block.lines.front().fontSize + block.lines.back().fontSize) / 2;
    const Vec2 scales = (room + TOLERANCE) / glm::max(block.size - Vec2(0, gaps), TOLERANCE);
    return std::min({scales.x, scales.y, 1.0f});
}

/// Glyphs are drawn with one to two texels to a pixel, which keeps them smooth wherever they fall and however they pop.
float SpritePixelsPerUnit(const Pen& pen) {
    // The current scale counts at half, so popping up to twice the resting scale does not call for
    // other sprites.
    const float pixelsPerUnit = std::max(pen.restingPixelsPerUnit(), pen.pixelsPerUnit() / 2);
    // Rounds up to a power of two: 0.7 gives 1 and 1.5 gives 2. The tolerance puts a scale a hair
    // below 1 on the same step as 1 itself.
    return glm::clamp(std::exp2(std::floor(std::log2(pixelsPerUnit) + 1 + TOLERANCE)), 0.25f, 2.0f);
}

} // namespace

TextLayout TextLayout::Make(const RichText& text, const TextStyle& style, Vec2 room) {
    const std::vector<Atom> atoms = Shape(text);
    TextLayout layout;
    Block block;
    if (style.wrap) {
        // Tries smaller sizes in steps until the block fits with no word split, or the least
        // shrink is reached. Shrinking widens the lines: a room of 300 at 0.8 breaks at 375, less
        // the outlines that Break adds back. The tolerance in the last test absorbs the rounding
        // of the repeated subtraction.
        for (;; layout.shrink -= SHRINK_STEP) {
            block = Break(atoms, style, room.x / layout.shrink - 2 * style.outline);
            layout.overflows = FittingScale(block, style, room) < layout.shrink;
            if (!(layout.overflows || block.splitsWord) || layout.shrink < MIN_SHRINK + TOLERANCE) break;
        }
    } else {
        // Here lines end only at newlines, so the width does not depend on the scale, and one
        // division finds it.
        block = Break(atoms, style, UNBOUNDED);
        const float scale = FittingScale(block, style, room);
        layout.overflows = scale < MIN_SHRINK;
        layout.shrink = std::max(scale, MIN_SHRINK);
    }
    layout.size = block.size * layout.shrink;
    layout.lineCount = static_cast<int>(block.lines.size());

    // Relies on the order of Align: Left gives 0, Center 0.5 and Right 1 of the spare width.
    const float share = static_cast<float>(style.align) / 2;
    float top = 0;
    for (const Line& line : block.lines) {
        // The pen's y is the baseline. For size 40 and leading 1.2 it lies 38.6 below the top of a
        // 48 high line, which leaves 9.4 above the capitals and 9.4 below the baseline.
        Vec2 pen(style.outline + (block.size.x - 2 * style.outline - line.width) * share,
                 top + line.fontSize * (style.leading + CAPITAL_HEIGHT) / 2);
        for (const Atom& atom : line.atoms) {
            if (!atom.isBlank()) {
                Piece& piece = layout.pieces.emplace_back(atom.piece);
                piece.pen = (pen + piece.pen) * layout.shrink;
                piece.look.size *= layout.shrink;
                // Glyph 0 is the font's box for a missing character; a piece without a font has 0
                // as well.
                if (!piece.look.picture && piece.glyph == 0) ++layout.missingGlyphs;
            }
            pen.x += atom.advance;
        }
        top += line.fontSize * style.leading;
    }
    return layout;
}

// Needs a look with a picture. The box is centred on half the height of the capitals: at size 40
// it is 46 high and reaches from 37.6 above the baseline to 8.4 below.
Rect TextLayout::PictureBox(const RichText::Look& look) {
    const float height = look.size * PICTURE_HEIGHT;
    const Vec2 shape = look.picture->size();
    return {0, -(look.size * CAPITAL_HEIGHT + height) / 2, height * shape.x / shape.y, height};
}

void TextLayout::Draw(const Pen& pen, const TextStyle& style, Vec2 corner) {
    // The sprite pointers are good until Glyphs::Clear. After that, spritePixelsPerUnit must be
    // set back to 0 before the next drawing, so that they are fetched anew.
    if (const float pixelsPerUnit = SpritePixelsPerUnit(pen); pixelsPerUnit != spritePixelsPerUnit) {
        spritePixelsPerUnit = pixelsPerUnit;
        for (Piece& piece : pieces) {
            if (!piece.font) continue;
            const float pixelsPerEm = piece.look.size * pixelsPerUnit;
            piece.body = &Glyphs::Get(*piece.font, piece.glyph, pixelsPerEm, 0);
            // The piece's size is already shrunk, so the outline must be too: 4 units at a shrink
            // of 0.5 on a piece of size 20 is 0.1 font sizes. Colour glyphs get no outline, and
            // the null pointer marks them below.
            if (!piece.font->hasColors())
                piece.outline = &Glyphs::Get(*piece.font, piece.glyph, pixelsPerEm, style.outline * shrink / piece.look.size);
        }
    }

    const auto draw = [&](const Piece& piece, const GlyphSprite* glyph, Vec2 offset, Rgba8 ink) {
        if (!glyph || !glyph->sprite.texture) return;
        const Vec2 at = corner + piece.pen + offset;
        pen.Quad(glyph->sprite, at + glyph->min * piece.look.size, at + glyph->max * piece.look.size, ink);
    };

    // Every outline goes first, or it would cut into the letter before.
    // They lie under the letters too, so they fade sooner, or a fading text would turn muddy.
    const Rgba8 outlineInk = pen.Ink(style.outlineColor.WithAlpha(style.outlineColor.a * pen.alpha() * pen.alpha()));
    for (const Piece& piece : pieces) {
        // The shadow uses the outline's sprite, which is fetched even for an outline of 0, so a
        // text can have a shadow alone.
        if (style.shadow != Vec2(0)) draw(piece, piece.outline, style.shadow * shrink, outlineInk);
        if (style.outline > 0) draw(piece, piece.outline, Vec2(0), outlineInk);
    }
    const Rgba8 ink = pen.Ink(style.color);
    for (const Piece& piece : pieces) {
        if (piece.font) {
            // A colour glyph, known by its missing outline, ignores the text's colour. Otherwise a
            // colour from the markup goes before that of the style.
            draw(piece, piece.body, Vec2(0), !piece.outline ? pen.Ink(Color()) : piece.look.color ? pen.Ink(*piece.look.color) : ink);
            continue;
        }
        if (!piece.look.picture) continue;
        const Rect box = PictureBox(piece.look);
        const Sprite& sprite = piece.look.picture->SpriteFor(pen, box.height / piece.look.picture->size().y);
        pen.Quad(sprite, corner + piece.pen + box.min(), corner + piece.pen + box.max(), pen.Ink(Color()));
    }
}

} // namespace engine::ui
