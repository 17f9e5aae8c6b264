#pragma once

#include "engine/render/Image.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

struct FT_FaceRec_;

namespace engine::ui {

/// One glyph of a shaped run. Lengths are in font sizes, with y down.
struct ShapedGlyph {
    std::uint32_t id = 0;
    std::uint32_t character = 0; ///< The index of the first character that it stands for.
    float advance = 0;
    glm::vec2 offset{0};
};

/// A glyph as premultiplied pixels: white, unless the font has colours of its own.
struct GlyphImage {
    engine::Image image;
    glm::vec2 corner{0}; ///< Of the top left, from the pen, in pixels of the image.
    float pixelsPerEm = 1;
};

/// One font file. Measuring only maps the file; the rasteriser starts with the first glyph drawn.
class Font {
public:
    /// `thickening`, in font sizes, lets a light face stand beside the heavy ones.
    Font(const std::filesystem::path& file, float thickening);
    ~Font();

    bool Has(char32_t character) const;
    bool hasColors() const;

    /// Shapes `count` characters from `first` on, with the rest of `text` as their context.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, std::size_t first, std::size_t count) const;

    /// The glyph at `pixelsPerEm`, grown on all sides by `outline` pixels. A colour font draws at the one size that it has.
    /// Safe on any thread.
    GlyphImage Draw(std::uint32_t glyph, int pixelsPerEm, float outline);

private:
    GlyphImage Draw(FT_FaceRec_* face, std::uint32_t glyph, int pixelsPerEm, float outline) const;

    struct Handles;
    std::filesystem::path _file;
    float _thickening;
    std::unique_ptr<Handles> _handles;
};

} // namespace engine::ui
