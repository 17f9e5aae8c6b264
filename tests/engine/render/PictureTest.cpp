/*
 * Draws small scenes off screen and compares single pixels of the captured picture with expected
 * colours. The fixture sets up the camera, sun and white floor; a test adds its objects, calls
 * Draw and looks up world points through At, which relies on the main camera and the latest
 * capture. Draw doesn't move time on, so animation and particles need Step first.
 */
#include "engine/animation/Animator.h"
#include "engine/base/Resources.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasStage.h"
#include "engine/render/Display.h"
#include "engine/render/Environment.h"
#include "engine/render/FigureTest.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace engine::test {
namespace {

constexpr IVec2 SIZE{300, 300};

// The sun stands behind the camera and to its left, so the figure's shadow falls on the white floor at the back right.
constexpr Vec3 SHADOWED_FLOOR{3, 0, 3};
constexpr Vec3 TOP_HALF{0, 3, -0.5f};

// Allows 20 either way in each channel and ignores alpha. The subtraction is done in signed
// integers, so 5 - 240 doesn't wrap round.
MATCHER_P3(IsAbout, r, g, b, "") {
    *result_listener << fmt::format("which is {} {} {}", arg.r, arg.g, arg.b);
    return glm::all(glm::lessThanEqual(glm::abs(IVec3(arg) - IVec3(r, g, b)), IVec3(20)));
}

const auto IS_RED = IsAbout(240, 0, 0);
const auto IS_LIT_FLOOR = IsAbout(250, 250, 250);
const auto IS_SHADOW = IsAbout(205, 197, 221);

class PictureTest : public FigureTest {
protected:
    PictureTest() {
        Screen::SetSize(SIZE);
        Write("white.json", "{}");
        Make(R"({"position": [0, 14, -16], "rotation": [37, 0, 0], "components": {"Camera": {}, "Environment": {"sun": [-1, 1, -1]}}})");
        // The floor is the same model flattened: 4 * 0.01 = 0.04 tall and lowered by 0.04, so its
        // top lies at y = 0.
        Make(R"({"model": "figure", "static": true, "position": [0, -0.04, 0], "scale": [40, 0.01, 40],
                 "overrides": {"Body": {"components": {"MeshRenderer": {"material": "white"}}}}})");
    }

    void Draw(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) renderer.DrawFrame(canvas);
        picture = renderer.Capture();
    }

    Rgba8 At(Vec3 world) const {
        const IVec2 pixel = Camera::Main()->WorldToScreen(world);
        // Screen points count y from the bottom and the picture from the top: y = 0 reads row 299.
        return picture.At(pixel.x, SIZE.y - 1 - pixel.y);
    }

    Display display{{.size = SIZE, .offscreen = true}};
    Renderer renderer{display};
    Canvas canvas;
    Image picture;
};

TEST_F(PictureTest, ShowsAnAnimatedShapedFigureWithOutlineShadowAndParticles) {
    Write("bend.json", R"({"clips": ["figure"], "states": {"Bend": {"clip": "bend", "loop": false}}})");
    Write("spark.json", R"({"delay": 0.5, "bursts": [{"count": 1}], "lifetime": 5, "colors": ["#00FF00"]})");
    SceneObject& figure = Make(R"({"model": "figure", "components": {"Animator": {"controller": "bend"}}})");
    Make(R"({"position": [-3, 3, 0], "components": {"ParticleSystem": {"effect": "spark"}}})");
    // The upper half turns about y = 2 and then covers x 0 to 2 and y 1.5 to 2.5; x = -1.2 lies
    // outside the foot's normal 0.5 but inside the widened 1.5.
    const Vec3 tippedHalf{1.5f, 2, -0.5f}, wideFoot{-1.2f, 1, -0.5f}, spark{-3, 3, 0};

    Draw();
    EXPECT_THAT(At(TOP_HALF), IS_RED);
    EXPECT_THAT(At({-0.58f, 1, 0}), IsAbout(122, 0, 0)) << "the outline";
    EXPECT_THAT(At(SHADOWED_FLOOR), IS_SHADOW);
    EXPECT_THAT(At(wideFoot), IS_LIT_FLOOR);
    EXPECT_THAT(At(spark), IS_LIT_FLOOR);

    figure.GetComponentInChildren<MeshRenderer>()->SetShapeWeight(0, 100);
    // 60 * 0.02 = 1.2 seconds: past the end of the clip and the spark's 0.5 delay, well within its
    // lifetime of 5.
    Step(60);
    Draw();
    EXPECT_THAT(At(tippedHalf), IS_RED);
    EXPECT_GT(Camera::Main()->WorldToViewport(tippedHalf).x, 0.5f) << "+x is to the right";
    EXPECT_THAT(At({0, 3.8f, 0}), testing::Not(IS_RED));
    EXPECT_THAT(At(wideFoot), IS_RED);
    // The sun's direction puts the shadow of height h at h along x and z. Standing, the post
    // shaded 3.5; tipped, it ends at height 2.5 and its shadow at z = 3.
    EXPECT_THAT(At({3.5f, 0, 3.5f}), IS_LIT_FLOOR) << "the shadow bends too";
    EXPECT_THAT(At(spark), IsAbout(0, 255, 0));
}

TEST_F(PictureTest, StaticThingsAndTheirShadowsStillFollowEveryChange) {
    SceneObject& figure = Make(R"({"model": "figure", "static": true})");
    MeshRenderer& mesh = *figure.GetComponentInChildren<MeshRenderer>();
    Draw(2);
    ASSERT_THAT(At(SHADOWED_FLOOR), IS_SHADOW);

    figure.SetActive(false);
    Draw();
    EXPECT_THAT(At(TOP_HALF), IS_LIT_FLOOR);
    EXPECT_THAT(At(SHADOWED_FLOOR), IS_LIT_FLOOR);

    figure.SetActive(true);
    Draw();
    EXPECT_THAT(At(SHADOWED_FLOOR), IS_SHADOW);

    const Vec3 move = RIGHT * -3.0f;
    figure.Translate(move);
    for (const int frames : {1, 30}) { // While it counts as moving, and once it has settled again.
        Draw(frames);
        EXPECT_THAT(At(TOP_HALF + move), IS_RED);
        EXPECT_THAT(At(SHADOWED_FLOOR), IS_LIT_FLOOR);
        EXPECT_THAT(At(SHADOWED_FLOOR + move), IS_SHADOW);
    }

    mesh.OwnMaterial()->color = {0, 0, 1};
    Draw();
    EXPECT_THAT(At(TOP_HALF + move), IsAbout(0, 0, 245));
    // The glow's alpha of 0.5 mixes half yellow with half of the blue, which gives about 128 in
    // all three channels.
    mesh.glow = {1, 1, 0, 0.5f};
    Draw();
    EXPECT_THAT(At(TOP_HALF + move), IsAbout(128, 128, 128));
    EXPECT_EQ(Make(R"({"model": "figure"})").GetComponentInChildren<MeshRenderer>()->material()->color.b, 0) << "others keep their colour";
}

TEST_F(PictureTest, MasksFogAndBlobShadowsApply) {
    SceneObject& figure = Make(R"({"model": "figure", "layer": "Water", "components": {"BlobShadow": {"radius": 2.5}}})");
    Draw();
    EXPECT_THAT(At(SHADOWED_FLOOR), IS_LIT_FLOOR);
    EXPECT_THAT(At({-1.2f, 0, 0}), IsAbout(195, 188, 207));

    // The camera is about 19 away from the point looked at, far past fogEnd, so only the fog's
    // blue is left.
    Environment::Current() = {.fog = true, .fogColor = {0, 0, 1}, .fogStart = 1, .fogEnd = 2};
    Draw();
    EXPECT_THAT(At(TOP_HALF), IsAbout(0, 0, 255));

    Environment::Current().fog = false;
    Camera::Main()->cullingMask.bits = ~(1u << figure.layer);
    Draw();
    EXPECT_THAT(At(TOP_HALF), IS_LIT_FLOOR);
    EXPECT_THAT(At({-1.2f, 0, 0}), IS_LIT_FLOOR);
}

TEST_F(PictureTest, ACrowdCostsNoMoreCallsThanOneAndWhatIsOutOfSightNothing) {
    Make(R"({"model": "figure"})");
    Draw();
    const DrawStats one = renderer.stats();
    for (int i = 0; i < 50; ++i) Make(R"({"model": "figure", "position": [500, 0, 0]})");
    Draw();
    EXPECT_LE(renderer.stats().triangles, one.triangles);

    // Integer division fills rows of seven: i = 10 stands at x = 0, z = 1.
    for (int i = 0; i < 50; ++i) Make(R"({"model": "figure"})").SetPosition({i % 7 - 3, 0, i / 7});
    Draw();
    EXPECT_GT(renderer.stats().triangles, one.triangles * 20);
    EXPECT_LE(renderer.stats().drawCalls, one.drawCalls);
}

TEST_F(PictureTest, ACanvasIsPaintedInOrderWithClipsTexturesAndStages) {
    SceneObject& stage = Make(R"({"model": "figure", "scale": 20, "components": {"CanvasStage": {}}})");
    Texture texture(1, 4);
    texture.Update(0, 0, 1, 2, std::array{Rgba8(0, 255, 0, 255), Rgba8(0, 255, 0, 255)});
    const auto fill = [&](const Brush& brush, Vec2 min, Vec2 max, Rgba8 color) {
        canvas.AddSprite(brush, Vec3((min + max) / 2.0f, 0), {(max.x - min.x) / 2, 0, 0}, {0, (min.y - max.y) / 2, 0}, color);
    };
    fill({}, {0, 0}, {100, 100}, {0, 0, 255, 255});
    // The figure is 20 wide and 80 tall here and y is flipped to stand it upright, so it covers x
    // 40 to 60 and y 10 to 90, cut off above y = 30.
    canvas.AddStage(*stage.GetComponent<CanvasStage>(), ComposeMatrix({50, 90, 0}, NO_ROTATION, {1, -1, 1}), ClipRect{{0, 30}, {100, 100}});
    // The texture's two green rows fill y 60 to 80 and its empty rows the rest; the clip ends it
    // at x = 70.
    fill({.texture = &texture, .clip = ClipRect{{0, 0}, {70, 100}}}, {0, 60}, {100, 100}, Rgba8(255));
    Draw();

    EXPECT_THAT(picture.At(50, 45), IS_RED);
    EXPECT_THAT(picture.At(20, 45), IsAbout(0, 0, 255)) << "beside the figure";
    EXPECT_THAT(picture.At(50, 20), IsAbout(0, 0, 255)) << "the stage's clip";
    EXPECT_THAT(picture.At(50, 65), IsAbout(0, 255, 0)) << "the top of the texture, over the stage";
    EXPECT_THAT(picture.At(20, 95), IsAbout(0, 0, 255)) << "its empty half";
    EXPECT_THAT(picture.At(80, 65), IsAbout(0, 0, 255)) << "its clip";
    EXPECT_THAT(At(TOP_HALF), IS_LIT_FLOOR) << "the camera does not see a stage";
}

TEST_F(FigureTest, ScreenPointsStartAtTheBottomLeftAndLeadBackToTheWorld) {
    Screen::SetSize({400, 800});
    const Camera& camera =
        *Make(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "components": {"Camera": {"fieldOfView": 90}}})").GetComponent<Camera>();
    // The camera looks along +x with its right towards -z. At depth 10 a 90 degree view reaches 10
    // up and, at half the aspect, 5 sideways, so the corner is at y = 2 + 10 and z = 3 - 5.
    const Vec3 topRight{11, 12, -2};
    EXPECT_LT(glm::distance(camera.WorldToScreen(topRight), {400, 800, 10}), 0.01f);
    EXPECT_LT(glm::distance(camera.ScreenToWorld({400, 800, 10}), topRight), 0.01f);
    // Centred one above the corner, the larger box reaches back into view and the smaller doesn't.
    EXPECT_TRUE(camera.view().Sees(Bounds::Around(topRight + UP, Vec3(1.1f))));
    EXPECT_FALSE(camera.view().Sees(Bounds::Around(topRight + UP, Vec3(0.4f))));
}

} // namespace
} // namespace engine::test
