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
constexpr int SHELF_STEP = 8;

/// One texture, filled shelf by shelf.
class Page {
public:
    Page() {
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

    /// Makes the GL texture now, while nothing is waiting for it.
    void Prepare() const { _texture->Bind(); }

    Sprite white;

private:
    struct Shelf {
        glm::ivec2 next;
        int height;
    };

    std::optional<glm::ivec2> Reserve(glm::ivec2 size) {
        Shelf* best = nullptr;
        for (Shelf& shelf : _shelves)
            if (shelf.height >= size.y && shelf.next.x + size.x <= PAGE_WIDTH && (!best || shelf.height < best->height)) best = &shelf;

        const int height = (size.y + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
        const bool isSnug = best && best->height <= height * 3 / 2;
        if (!isSnug && _top + height <= PAGE_HEIGHT) {
            best = &_shelves.emplace_back(Shelf{{0, _top}, height});
            _top += height;
        }
        if (!best) return {};
        best->next.x += size.x;
        return best->next - glm::ivec2(size.x, 0);
    }

    std::shared_ptr<Texture> _texture = std::make_shared<Texture>(PAGE_WIDTH, PAGE_HEIGHT);
    std::vector<Shelf> _shelves;
    int _top = 0;
};

std::optional<Page> openPage;
/// Software GL takes several milliseconds to make a page, a third of a frame, so the second one is made before the first window needs it.
std::optional<Page> sparePage;
bool hasMadeSpare = false;

Page& OpenPage() {
    return openPage ? *openPage : openPage.emplace();
}

Page& NextPage() {
    if (!sparePage) return openPage.emplace();
    openPage = std::move(sparePage);
    sparePage.reset();
    return *openPage;
}

} // namespace

Sprite Atlas::Add(const engine::Image& image) {
    if (image.width * image.height > LARGEST_AREA || image.width > PAGE_WIDTH / 2 || image.height > PAGE_HEIGHT / 2) {
        auto texture = std::make_shared<Texture>(image.width, image.height);
        texture->Update(0, 0, image.width, image.height, image.pixels);
        return {texture};
    }
    if (std::optional<Sprite> sprite = OpenPage().Add(image)) return *sprite;
    return *NextPage().Add(image);
}

const Sprite& Atlas::white() {
    return OpenPage().white;
}

void Atlas::PrepareSpare() {
    if (std::exchange(hasMadeSpare, true)) return;
    sparePage.emplace().Prepare();
}

void Atlas::Clear() {
    openPage.reset();
    sparePage.reset();
    hasMadeSpare = false;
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
