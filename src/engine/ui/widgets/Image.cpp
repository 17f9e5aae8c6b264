/*
 * Draws a picture over a widget's box: whole, in nine slices, partly filled, or as a sector for
 * the radial fills. Each axis is first cut into three slices, with matching places in the widget
 * and the texture. A linear fill then clips those slices, while a radial fill ignores the inner
 * cuts and stretches the whole picture. All sizes come from pictureRect, which a subclass can
 * override to place the picture elsewhere.
 */
#include "engine/ui/widgets/Image.h"

#include "engine/ui/draw/Pen.h"
#include "engine/ui/draw/Picture.h"
#include "engine/ui/package/Package.h"

#include <fmt/core.h>

#include <numbers>

namespace engine::ui {

namespace {

/// Where the slices of a picture begin and end along one axis: in the widget, and in the texture.
struct Cuts {
    std::array<float, 4> places;
    // These run downwards along an axis that is flipped.
    std::array<float, 4> uvs;
};

/// Calls `draw(from, to, uvFrom, uvTo)` for what lies between `low` and `high` of each slice.
void ForEachSlice(const Cuts& cuts, float low, float high, const auto& draw) {
    for (std::size_t i = 0; i < 3; ++i) {
        const float from = std::max(cuts.places[i], low);
        const float to = std::min(cuts.places[i + 1], high);
        const auto uvAt = [&](float place) {
            // An empty slice would divide by zero here, but uvAt is called only when from < to,
            // which rules that out.
            return glm::mix(cuts.uvs[i], cuts.uvs[i + 1], (place - cuts.places[i]) / (cuts.places[i + 1] - cuts.places[i]));
        };
        if (from < to) draw(from, to, uvAt(from), uvAt(to));
    }
}

/// How much the borders must shrink to fit. A low widget keeps its corners round; a narrow one, such as a bar, keeps their height.
Vec2 BorderScale(Vec4 slice, Vec2 size) {
    // With borders of 20 on all sides, a 100 by 20 box fits (1, 0.5) and scales both axes by 0.5.
    // A 20 by 100 box fits (0.5, 1) and squeezes only the widths. The tiny minimum covers a
    // picture without borders.
    const Vec2 fit = glm::min(size / glm::max(Vec2(slice.x + slice.z, slice.y + slice.w), 1e-3f), 1.0f);
    return {std::min(fit.x, fit.y), fit.y};
}

/// The part that a linear fill shows, in fractions.
Rect FilledPart(Fill fill, float amount) {
    switch (fill) {
    case Fill::Left: return {0, 0, amount, 1};
    case Fill::Right: return {1 - amount, 0, amount, 1};
    case Fill::Top: return {0, 0, 1, amount};
    case Fill::Bottom: return {0, 1 - amount, 1, amount};
    default: return {0, 0, 1, 1};
    }
}

/// A fan round the centre, through each corner that `turns` passes; it is negative for the other way round.
void PaintSector(const Pen& pen, const Texture& texture, const Rect& box, Vec2 uvMin, Vec2 uvMax, float turns, Rgba8 ink) {
    const auto vertexAt = [&](Vec2 fraction) {
        return pen.Vertex(box.min() + box.size() * fraction, glm::mix(uvMin, uvMax, fraction), ink);
    };
    const auto edgeAt = [&](float turn) {
        const float angle = std::copysign(turn, turns) * 2 * std::numbers::pi_v<float>;
        // Zero points up, as y runs downwards. Dividing by the larger component pushes the point
        // out to the box's edge: an eighth of a turn gives (1, 0), the top right corner.
        const Vec2 way(std::sin(angle), -std::cos(angle));
        return vertexAt(0.5f + way / (2 * std::max(std::abs(way.x), std::abs(way.y))));
    };

    static constexpr std::array<std::uint32_t, 15> FAN{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};
    std::array<CanvasVertex, 7> vertices{vertexAt(Vec2(0.5f)), edgeAt(0)};
    std::size_t count = 2;
    // Half a turn passes two corners, so there are 5 vertices with the centre and both ends, and 3
    // triangles. A full turn uses all 7 and 5.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f})
        if (corner < std::abs(turns)) vertices[count++] = edgeAt(corner);
    vertices[count++] = edgeAt(std::abs(turns));
    pen.Triangles(texture, std::span(vertices).first(count), std::span(FAN).first(3 * (count - 2)));
}

} // namespace

void Image::SetSrc(std::string_view src) {
    if (src == _src) return;
    // Looked up before any member changes, so an unknown name throws and leaves the old picture in
    // place.
    std::shared_ptr<Picture> picture = Package::FindPicture(src, package());
    if (!picture && !src.empty()) throw std::invalid_argument(fmt::format("there is no picture \"{}\"", src));
    const Vec2 naturalSize = picture ? picture->size() : Vec2(0);
    _src = src;
    _picture = std::move(picture);
    SetNaturalSize(naturalSize);
}

void Image::Paint(const Pen& pen) {
    const Rect box = pictureRect();
    if (!_picture || box.width <= 0 || box.height <= 0) return;

    const Vec2 natural = _picture->size();
    const Vec4 slice = _picture->slice;
    const Vec2 borderScale = BorderScale(slice, box.size());
    // A sliced picture is scaled only at its borders, so they decide which sprite is asked for;
    // otherwise the whole box does.
    const Vec2 stretch = slice == Vec4(0) ? box.size() / natural : borderScale;
    const Sprite& sprite = _picture->SpriteFor(pen, std::max(stretch.x, stretch.y));
    const Rgba8 ink = pen.Ink(_color, _additive);

    const auto cutsAlong = [&](int axis, bool isFlipped) {
        float first = slice[axis], last = slice[axis + 2];
        float uvFrom = sprite.uvMin[axis], uvTo = sprite.uvMax[axis];
        // Borders and texture ends swap together, so each border keeps its own width. For a length
        // of 100 with borders 20 and 10, texture places 0, 0.2, 0.9, 1 become 1, 0.9, 0.2, 0.
        if (isFlipped) {
            std::swap(first, last);
            std::swap(uvFrom, uvTo);
        }
        const float from = box.min()[axis], to = box.max()[axis];
        const float uvPerUnit = (uvTo - uvFrom) / natural[axis];
        return Cuts{{from, from + first * borderScale[axis], to - last * borderScale[axis], to},
                    {uvFrom, uvFrom + first * uvPerUnit, uvTo - last * uvPerUnit, uvTo}};
    };
    const Cuts across = cutsAlong(0, _flip == Flip::X || _flip == Flip::XY);
    const Cuts down = cutsAlong(1, _flip == Flip::Y || _flip == Flip::XY);

    if (_fill == Fill::Clockwise || _fill == Fill::Anticlockwise) {
        const float turns = _fill == Fill::Clockwise ? _fillAmount : -_fillAmount;
        PaintSector(pen, *sprite.texture, box, {across.uvs[0], down.uvs[0]}, {across.uvs[3], down.uvs[3]}, turns, ink);
        return;
    }
    const Rect part = FilledPart(_fill, _fillAmount);
    // The fill cuts the picture off and does not squeeze it: Left at 0.25 of a 200 wide box shows
    // the first 50 units as they would look when full.
    const Vec2 low = box.min() + box.size() * part.min(), high = box.min() + box.size() * part.max();
    ForEachSlice(down, low.y, high.y, [&](float top, float bottom, float uvTop, float uvBottom) {
        ForEachSlice(across, low.x, high.x, [&](float left, float right, float uvLeft, float uvRight) {
            pen.Quad(*sprite.texture, {left, top}, {right, bottom}, {uvLeft, uvTop}, {uvRight, uvBottom}, ink);
        });
    });
}

} // namespace engine::ui
