/*
 * Packs random tiles into the atlas until a second texture is needed, then checks that the first
 * page was well filled and that its sprites neither overlap nor leave the texture.
 */
#include "engine/ui/draw/Atlas.h"

#include "engine/render/Display.h"

#include <gmock/gmock.h>

#include <random>

namespace engine::ui {
namespace {

class AtlasTest : public testing::Test {
protected:
    // The atlas is shared static state; it is emptied here, while the fixture's display still
    // exists.
    void TearDown() override { Atlas::Clear(); }

    Display display{{.offscreen = true}};
};

bool Overlap(const Sprite& a, const Sprite& b) {
    // Strict comparisons let tiles share an edge.
    return a.uvMin.x < b.uvMax.x && b.uvMin.x < a.uvMax.x && a.uvMin.y < b.uvMax.y && b.uvMin.y < a.uvMax.y;
}

// Glyphs and pictures of all heights, as a busy screen has them, until the first page is full.
TEST_F(AtlasTest, TilesOfMixedSizesFillMostOfAPageWithoutOverlapping) {
    // A fixed seed and plain remainders give the same sizes in every run.
    std::mt19937 dice(7);
    std::vector<Sprite> sprites;
    int area = 0;
    for (;;) {
        const bool isGlyph = dice() % 4 != 0;
        const int width = isGlyph ? 10 + dice() % 40 : 40 + dice() % 200;
        const int height = isGlyph ? 14 + dice() % 50 : 40 + dice() % 200;
        Sprite sprite = Atlas::Add(engine::Image(width, height, Rgba8(255)));
        // The first sprite on another texture ends the loop and is not counted.
        if (!sprites.empty() && sprite.texture != sprites.front().texture) break;
        sprites.push_back(std::move(sprite));
        // Two extra pixels are counted each way: a 10 by 14 glyph takes 12 * 16 = 192.
        area += (width + 2) * (height + 2);
    }

    EXPECT_GT(area, 2048 * 1024 * 3 / 4);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        ASSERT_TRUE(glm::all(glm::greaterThanEqual(sprites[i].uvMin, glm::vec2(0))) &&
                    glm::all(glm::lessThanEqual(sprites[i].uvMax, glm::vec2(1))));
        for (std::size_t j = i + 1; j < sprites.size(); ++j) ASSERT_FALSE(Overlap(sprites[i], sprites[j])) << i << " and " << j;
    }
}

} // namespace
} // namespace engine::ui
