/*
 * Shapes text with HarfBuzz and draws glyphs with FreeType, both from the same bytes of one font
 * file. `Shape` works in fractions of an em, independent of any pixel size, whereas `Draw`
 * produces an image for a given size, optionally grown into an outline. Drawing may run on several
 * threads, each borrowing a rasteriser from a locked list; shaping uses a single shared buffer
 * without a lock, so calls of `Shape` on one font must not overlap.
 */
#include "engine/ui/text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb-ot.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

namespace engine::ui {

namespace {

// FreeType measures outlines in 1/64 of a pixel.
constexpr float SUBPIXELS_PER_PIXEL = 64;

engine::Image ToImage(const FT_Bitmap& bitmap) {
    engine::Image image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < image.height; ++y) {
        // Rows are `pitch` bytes apart, which can be more than their visible width because of
        // padding.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < image.width; ++x) {
            // Colour bitmaps have four bytes per pixel in the order blue, green, red, alpha;
            // others are read as one byte of coverage per pixel.
            if (bitmap.pixel_mode == FT_PIXEL_MODE_BGRA)
                image.At(x, y) = Rgba8(row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]);
            else
                image.At(x, y) = Rgba8(row[x]);
        }
    }
    return image;
}

// Pixels on the border of the image count as edge, which also keeps the neighbour lookups within
// bounds.
bool IsInterior(const engine::Image& image, int x, int y) {
    if (x == 0 || y == 0 || x == image.width - 1 || y == image.height - 1) return false;
    // The bitwise AND is 255 only if all five alphas are 255.
    return (image.At(x, y).a & image.At(x - 1, y).a & image.At(x + 1, y).a & image.At(x, y - 1).a & image.At(x, y + 1).a) == 255;
}

/// Stamps a smooth disc on every edge pixel. Unlike stroking the contours, this leaves no holes where a thick outline overlaps itself.
void Grow(GlyphImage& glyph, float radius) {
    const engine::Image& source = glyph.image;
    const int margin = static_cast<int>(std::ceil(radius));
    const int side = 2 * margin + 1;
    std::vector<int> disc;
    // Each entry tells how far the disc reaches beyond that pixel, times 255, and is negative
    // outside the radius. For a radius of 1.5 the centre holds 382, distance 1 holds 127 and
    // distance 2 holds -127. Adding an opaque pixel's alpha of 255 to the last gives 128, a
    // half-covered rim.
    for (int y = -margin; y <= margin; ++y)
        for (int x = -margin; x <= margin; ++x)
            disc.push_back(static_cast<int>(255 * (radius - std::hypot(static_cast<float>(x), static_cast<float>(y)))));

    engine::Image grown(source.width + 2 * margin, source.height + 2 * margin);
    // Integers, because the sums run below 0 and above 255. Starting from 0 and taking maxima
    // keeps the result from being negative, and the upper end is cut at the very end.
    std::vector<int> coverage(grown.pixels.size());
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            const int alpha = source.At(x, y).a;
            // The top left of the stamp. The grown image is shifted by `margin`, so the stamp's
            // centre falls on the source pixel's new place.
            int* corner = coverage.data() + y * grown.width + x;
            // An interior pixel fills just itself, since the discs of the edge pixels cover the
            // surroundings. This spares a whole stamp for most of a large glyph.
            if (IsInterior(source, x, y))
                corner[margin * grown.width + margin] = 255;
            else if (alpha > 0)
                for (int row = 0; row < side; ++row) {
                    int* target = corner + row * grown.width;
                    std::transform(target, target + side, disc.data() + row * side, target,
                                   [alpha](int old, int reach) { return std::max(old, reach + alpha); });
                }
        }
    }
    std::ranges::transform(coverage, grown.pixels.begin(),
                           [](int value) { return Rgba8(static_cast<std::uint8_t>(std::min(value, 255))); });
    // `source` refers to this image, so it must not be used from here on.
    glyph.image = std::move(grown);
    // The image grew by `margin` on every side; moving the corner back keeps the glyph where it
    // was.
    glyph.corner -= static_cast<float>(margin);
}

} // namespace

// Owns the HarfBuzz and FreeType objects, which keeps both libraries out of the class's own
// declaration.
struct Font::Handles {
    struct Release {
        void operator()(hb_blob_t* bytes) const { hb_blob_destroy(bytes); }
        void operator()(hb_font_t* font) const { hb_font_destroy(font); }
        void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
        void operator()(FT_Library library) const { FT_Done_FreeType(library); }
    };

    /// FreeType's faces are not to be shared between threads, so each drawing thread borrows one of its own.
    struct Rasteriser {
        std::unique_ptr<FT_LibraryRec_, Release> library;
        FT_Face face = nullptr; ///< The library owns it.
    };

    /// The file, mapped once for the shaper and every rasteriser.
    std::unique_ptr<hb_blob_t, Release> bytes;
    std::unique_ptr<hb_font_t, Release> shaper;
    std::unique_ptr<hb_buffer_t, Release> buffer{hb_buffer_create()};
    std::mutex rasterisersGuard;
    // Declared after `bytes` and so destroyed before it: FreeType does not copy the file, and its
    // faces need the bytes until they are closed.
    std::vector<std::unique_ptr<Rasteriser>> idleRasterisers;
    float unitsPerEm = 1;
    bool hasColors = false;
};

Font::Font(const std::filesystem::path& file, float thickening)
    : _file(file), _thickening(thickening), _handles(std::make_unique<Handles>()) {
    // HarfBuzz answers an unreadable file with an empty blob, not an error. The constructor then
    // still succeeds, and it is `Draw` that throws.
    _handles->bytes.reset(hb_blob_create_from_file(file.c_str()));
    hb_face_t* face = hb_face_create(_handles->bytes.get(), 0);
    _handles->shaper.reset(hb_font_create(face));
    _handles->unitsPerEm = static_cast<float>(hb_face_get_upem(face));
    _handles->hasColors = hb_ot_color_has_png(face);
    // The font holds its own reference to the face, and the face one to the blob, so this gives up
    // only the local reference.
    hb_face_destroy(face);
}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_handles->shaper.get(), character, &glyph);
}

bool Font::hasColors() const {
    return _handles->hasColors;
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text, std::size_t first, std::size_t count) const {
    hb_buffer_t* buffer = _handles->buffer.get();
    hb_buffer_clear_contents(buffer);
    // The whole text is passed along with the range, so that HarfBuzz sees the characters around
    // it. The clusters it reports are therefore indices into `text`, not into the range.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(first), static_cast<int>(count));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Fills in only what is unset, here script and language; the direction set before it stays.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_handles->shaper.get(), buffer, nullptr, 0);

    unsigned length = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &length);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // The font's scale is left at its default, the units per em, so dividing by it yields ems.
    const float em = _handles->unitsPerEm;
    std::vector<ShapedGlyph> shaped(length);
    for (unsigned i = 0; i < length; ++i) {
        const float advance = static_cast<float>(places[i].x_advance) / em;
        // An advance of 1000 in an em of 2000 becomes 0.5, and 0.54 with a thickening of 0.04.
        // Glyphs without an advance, such as combining marks, stay at 0 so that they do not push
        // the text apart. The vertical offset changes sign because HarfBuzz's y axis points up.
        shaped[i] = {glyphs[i].codepoint, glyphs[i].cluster, advance > 0 ? advance + _thickening : 0,
                     glm::vec2(places[i].x_offset, -places[i].y_offset) / em};
    }
    return shaped;
}

GlyphImage Font::Draw(std::uint32_t glyph, int pixelsPerEm, float outline) {
    std::unique_ptr<Handles::Rasteriser> rasteriser;
    {
        // The lock covers only the list, here and at the end, so that threads can draw at the same
        // time.
        const std::scoped_lock lock(_handles->rasterisersGuard);
        if (!_handles->idleRasterisers.empty()) {
            rasteriser = std::move(_handles->idleRasterisers.back());
            _handles->idleRasterisers.pop_back();
        }
    }
    // New ones are made only when none is idle, so there are never more than the largest number of
    // draws that ran at once.
    if (!rasteriser) {
        rasteriser = std::make_unique<Handles::Rasteriser>();
        FT_Library library = nullptr;
        // Ownership is taken before the face is opened, so the library is released if that fails
        // and the exception leaves.
        if (FT_Init_FreeType(&library) == 0) rasteriser->library.reset(library);
        unsigned length = 0;
        const char* bytes = hb_blob_get_data(_handles->bytes.get(), &length);
        if (!library || FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes), length, 0, &rasteriser->face) != 0)
            throw std::runtime_error(_file.string() + ": not a font");
    }
    GlyphImage drawn = Draw(rasteriser->face, glyph, pixelsPerEm, outline);
    const std::scoped_lock lock(_handles->rasterisersGuard);
    _handles->idleRasterisers.push_back(std::move(rasteriser));
    return drawn;
}

GlyphImage Font::Draw(FT_FaceRec_* face, std::uint32_t glyph, int pixelsPerEm, float outline) const {

    // Fonts with colour bitmaps come in fixed sizes. The first is used whatever `pixelsPerEm`
    // says, and the result carries the size actually drawn.
    if (hasColors())
        FT_Select_Size(face, 0);
    else
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm));
    // Without hinting, shapes keep the proportions that the shaper's advances assume. Embedded
    // bitmaps are refused because thickening needs an outline. A glyph that fails to load gives an
    // empty image.
    if (FT_Load_Glyph(face, glyph, hasColors() ? FT_LOAD_COLOR : FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    // A thickening of 0.02 at 50 pixels per em is 1 pixel, passed as 64.
    if (_thickening > 0)
        FT_Outline_Embolden(&face->glyph->outline, std::lround(_thickening * static_cast<float>(pixelsPerEm) * SUBPIXELS_PER_PIXEL));
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    // `bitmap_top` counts upwards from the baseline, so a top of 20 becomes -20 with y pointing
    // down.
    GlyphImage drawn{ToImage(face->glyph->bitmap), glm::vec2(face->glyph->bitmap_left, -face->glyph->bitmap_top),
                     static_cast<float>(face->size->metrics.y_ppem)};
    // Blank glyphs such as the space have no pixels and are left alone; growing them would make an
    // image of nothing but margin.
    if (outline > 0 && !drawn.image.pixels.empty()) Grow(drawn, outline);
    return drawn;
}

} // namespace engine::ui
