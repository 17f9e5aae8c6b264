#include "engine/ui/draw/Atlas.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace engine::ui {

namespace {

// Software GL holds the whole of a texture in memory from the start, so a page is no bigger than a busy screen needs: the workout's
// pictures and glyphs take a third of this one, and the gym's HUD fits in it too.
constexpr int PAGE_WIDTH = 2048;
constexpr int PAGE_HEIGHT = 1024;
constexpr glm::vec2 PAGE_SIZE(PAGE_WIDTH, PAGE_HEIGHT);
constexpr int LARGEST_AREA = 384 * 384;
constexpr int BORDER = 1;

/// One texture, filled along a skyline.
class Page {
public:
    Page() {
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): an empty page has room for it.
        white = *Add(engine::Image(2, 2, Rgba8(255)));
        white.uvMin = white.uvMax = (white.uvMin + white.uvMax) / 2.0f;
    }

    std::optional<Sprite> Add(const engine::Image& image) {
        const glm::ivec2 size(image.width + 2 * BORDER, image.height + 2 * BORDER);
        const std::optional<glm::ivec2> corner = Reserve(size);
        if (!corner) return {};

        // The border repeats the edge, so that filtering brings in neither a neighbour nor a gap between tiles.
        engine::Image bordered(size.x, size.y);
        for (int y = 0; y < size.y; ++y) {
            std::copy_n(&image.At(0, std::clamp(y - BORDER, 0, image.height - 1)), image.width, &bordered.At(BORDER, y));
            bordered.At(0, y) = bordered.At(BORDER, y);
            bordered.At(size.x - 1, y) = bordered.At(image.width, y);
        }
        _texture->Update(corner->x, corner->y, size.x, size.y, bordered.pixels);
        return Sprite{_texture, glm::vec2(*corner + BORDER) / PAGE_SIZE, glm::vec2(*corner + size - BORDER) / PAGE_SIZE};
    }

    Sprite white;

private:
    /// A stretch of the page's width, filled up to `top`.
    struct Segment {
        int x, top, width;
    };

    /// Bottom-left packing on a skyline: the place at which the tile's bottom edge would be lowest, the leftmost of those.
    std::optional<glm::ivec2> Reserve(glm::ivec2 size) {
        std::optional<glm::ivec2> best;
        for (auto first = _skyline.begin(); first != _skyline.end() && first->x + size.x <= PAGE_WIDTH; ++first) {
            int top = 0;
            for (auto under = first; under != _skyline.end() && under->x < first->x + size.x; ++under) top = std::max(top, under->top);
            if (top + size.y <= PAGE_HEIGHT && (!best || top < best->y)) best = glm::ivec2(first->x, top);
        }
        if (best) Raise(best->x, size.x, best->y + size.y);
        return best;
    }

    /// Lays a segment over `[x, x + width)`, which starts where a segment does, and joins neighbours of one height.
    void Raise(int x, int width, int top) {
        const int end = x + width;
        const auto first = std::ranges::find_if(_skyline, [&](const Segment& segment) { return segment.x == x; });
        auto last = first;
        while (last != _skyline.end() && last->x + last->width <= end) ++last;
        if (last != _skyline.end() && last->x < end) {
            last->width -= end - last->x;
            last->x = end;
        }
        _skyline.insert(_skyline.erase(first, last), Segment{x, top, width});

        std::vector<Segment> joined;
        for (const Segment& segment : _skyline)
            if (!joined.empty() && joined.back().top == segment.top)
                joined.back().width += segment.width;
            else
                joined.push_back(segment);
        _skyline = std::move(joined);
    }

    std::shared_ptr<Texture> _texture = std::make_shared<Texture>(PAGE_WIDTH, PAGE_HEIGHT);
    std::vector<Segment> _skyline{{0, 0, PAGE_WIDTH}};
};

std::optional<Page> openPage;

Page& OpenPage() {
    return openPage ? *openPage : openPage.emplace();
}

} // namespace

Sprite Atlas::Add(const engine::Image& image) {
    if (image.width * image.height > LARGEST_AREA || image.width > PAGE_WIDTH / 2 || image.height > PAGE_HEIGHT / 2) {
        auto texture = std::make_shared<Texture>(image.width, image.height);
        texture->Update(0, 0, image.width, image.height, image.pixels);
        return {texture};
    }
    if (std::optional<Sprite> sprite = OpenPage().Add(image)) return *sprite;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a new page has room for anything up to half its size.
    return *openPage.emplace().Add(image);
}

const Sprite& Atlas::white() {
    return OpenPage().white;
}

void Atlas::Clear() {
    openPage.reset();
}

engine::Image Halved(const engine::Image& image) {
    engine::Image half((image.width + 1) / 2, (image.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, image.width - 1);
            const int below = std::min(2 * y + 1, image.height - 1);
            const glm::ivec4 sum = glm::ivec4(image.At(2 * x, 2 * y)) + glm::ivec4(image.At(right, 2 * y)) +
                                   glm::ivec4(image.At(2 * x, below)) + glm::ivec4(image.At(right, below));
            half.At(x, y) = Rgba8((sum + 2) / 4);
        }
    }
    return half;
}

} // namespace engine::ui
