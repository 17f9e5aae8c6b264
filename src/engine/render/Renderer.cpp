/*
 * Draws the world and then the screen canvas into one picture, which the display shows. Scene
 * meshes go into the samples target and are copied from there to the picture; canvas runs are then
 * drawn onto it in order, interrupted wherever a run holds a stage with its own objects. Scene and
 * stages share the survey, the vertex store and the scratch canvas, so one must be finished before
 * the next begins. Capture reads that same picture.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/CanvasStage.h"
#include "engine/render/Display.h"
#include "engine/render/Environment.h"
#include "engine/render/passes/CanvasPass.h"
#include "engine/render/passes/MeshPass.h"
#include "engine/render/passes/SceneSurvey.h"
#include "engine/render/passes/ShadowPass.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <optional>

namespace engine {

namespace {

using Kind = gl::Target::Kind;

/// How far before and behind its object a stage shows things.
constexpr float STAGE_DEPTH = 4000;
/// From over the viewer's left shoulder.
constexpr Lighting STAGE_LIGHTING{.sun = {-0.3f, 0.65f, -0.7f}};

/// Without a colour, only the depth is cleared.
void Clear(const gl::Target& target, const gl::Region& region, std::optional<Color> color) {
    target.Bind();
    if (region.max - region.min != target.size()) region.Scissor();
    // glClear obeys the depth mask: if a pass had left it off, the old depths would stay.
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

Mat4 PixelsToClip(IVec2 size) {
    const Vec2 pixels = size;
    // Bottom and top are swapped so that y runs downwards. With 540 by 960 pixels, (0, 0) lands on
    // (-1, 1), the top left corner, and (270, 480) on the centre.
    return glm::ortho(0.0f, pixels.x, pixels.y, 0.0f);
}

} // namespace

struct Renderer::Passes {
    explicit Passes(IVec2 size) : samples(Kind::Scene, size), picture(Kind::Picture, size), pixelsToClip(PixelsToClip(size)) {}

    void Resize(IVec2 size) {
        if (picture.size() == size) return;
        samples = gl::Target(Kind::Scene, size);
        picture = gl::Target(Kind::Picture, size);
        // Dropped rather than remade, since the next stage with meshes creates it at the new size.
        stagePicture.reset();
        pixelsToClip = PixelsToClip(size);
    }

    void DrawScene(const Camera& camera) {
        const View view = camera.view();
        const Lighting& lighting = Environment::Current();
        survey.Begin(view, camera.cullingMask, nullptr);
        // The order matters: the survey supplies the scenery that the shadows must cover, baking
        // needs to know the shadow view, and the casters are drawn from what was baked.
        const bool hasShadows = shadows.Cover(view, survey.scenery(), lighting);
        survey.Bake(vertices, hasShadows ? &shadows.view() : nullptr);
        if (hasShadows) shadows.Draw(survey.casters());

        const MeshPass::Setting setting{samples, view, lighting, hasShadows ? &shadows : nullptr};
        const bool isSkyPlain = camera.skyTop == camera.skyBottom;
        // A sky of one colour costs no more than the clear. For a gradient just the depth is
        // cleared here, and DrawSky fills in the colour after the opaque meshes.
        Clear(samples, samples.whole(), isSkyPlain ? std::optional(camera.skyTop) : std::nullopt);
        meshes.DrawOpaque(survey.items(), setting);
        if (!isSkyPlain) DrawSky(camera);
        // Blended surfaces come after the sky, because they mix with whatever colour is already
        // there.
        meshes.DrawTransparent(survey.items(), setting);
        survey.Paint(scratch);
        canvases.Draw(scratch, scratch.runs(), view.worldToClip(), samples);
        samples.CopyTo(picture, picture.whole());
    }

    /// After the opaque meshes and behind them, so that only the pixels left over are paid for.
    void DrawSky(const Camera& camera) {
        // Just short of the far plane at 1, so the quad passes against cleared depth, yet loses to
        // nearly anything a mesh has drawn.
        constexpr float FARTHEST = 0.999999f;
        const Rgba8 top = Premultiplied(camera.skyTop.WithAlpha(1));
        const Rgba8 bottom = Premultiplied(camera.skyBottom.WithAlpha(1));
        scratch.Clear();
        scratch.AddQuad({}, {{{{-1, 1, FARTHEST}, {}, top},
                              {{1, 1, FARTHEST}, {}, top},
                              {{1, -1, FARTHEST}, {}, bottom},
                              {{-1, -1, FARTHEST}, {}, bottom}}});
        // The corners are already in clip space, hence the identity matrix.
        canvases.Draw(scratch, scratch.runs(), Mat4(1), samples);
    }

    void DrawScreen(const Canvas& screen) {
        // Draws the runs up to the next stage, then the stage, then goes on behind it, which keeps
        // the canvas's order. With a stage as third of five runs, that is runs 1 and 2, the stage,
        // then runs 4 and 5.
        for (std::span runs = screen.runs(); !runs.empty();) {
            const auto stage = std::ranges::find_if(runs, [](const Canvas::Run& run) { return run.stage != nullptr; });
            canvases.Draw(screen, {runs.begin(), stage}, pixelsToClip, picture);
            if (stage == runs.end()) break;
            DrawStage(*stage->stage, screen.StageMatrix(*stage), stage->brush.clip);
            runs = {stage + 1, runs.end()};
        }
    }

    void DrawStage(const CanvasStage& stage, const Mat4& worldToPixels, const std::optional<ClipRect>& clip) {
        // GLM stores columns; transposing makes a whole row replaceable by index.
        Mat4 rows = glm::transpose(pixelsToClip * worldToPixels);
        // Gives the stage a depth of its own in place of the one for flat pixels. The stage's
        // position lies at 0, and a point 1000 units beyond it at 0.25; past 4000 either way it is
        // clipped.
        rows[2] = Vec4(FORWARD, -stage.transform().position().z) / STAGE_DEPTH;
        const View view(glm::transpose(rows), Vec4(-FORWARD, 0), NO_ROTATION);
        survey.Begin(view, LayerMask{}, &stage);
        if (!survey.scenery().empty()) DrawStageMeshes(view, clip);
        survey.Paint(scratch);
        canvases.Draw(scratch, scratch.runs(), view.worldToClip(), picture, clip);
    }

    /// Borrows the scene's target for its depth and its smooth edges, and lays the result over the picture.
    void DrawStageMeshes(const View& view, const std::optional<ClipRect>& clip) {
        survey.Bake(vertices, nullptr);
        Bounds bounds;
        for (const DrawItem& item : survey.items()) bounds.Add(item.baked->bounds());
        // Limits clearing, copying and blending to the pixels that the meshes can touch within the
        // clip.
        const gl::Region region =
            picture.RegionOf(bounds.Transformed(view.worldToClip())).Intersection(CanvasPass::RegionOf(clip, picture));
        if (region.empty()) return;

        const MeshPass::Setting setting{samples, view, STAGE_LIGHTING, nullptr};
        // The scene has already been copied out of this target, so it may be overwritten. Clearing
        // to zero alpha lets the picture show through wherever no mesh is drawn.
        Clear(samples, region, Color{0, 0, 0, 0});
        meshes.DrawOpaque(survey.items(), setting);
        meshes.DrawTransparent(survey.items(), setting);
        if (!stagePicture) stagePicture.emplace(Kind::Picture, picture.size());
        samples.CopyTo(*stagePicture, region);
        canvases.LayOver(*stagePicture, picture, region);
    }

    // Declared ahead of the vertex store and the canvas pass, which are given it on construction.
    DrawStats stats;
    SceneSurvey survey;
    VertexStore vertices{stats};
    ShadowPass shadows;
    MeshPass meshes;
    CanvasPass canvases{stats};
    Canvas scratch;

    gl::Target samples;
    gl::Target picture;
    std::optional<gl::Target> stagePicture;
    Mat4 pixelsToClip;
};

// The passes create GL objects, so the display's context must exist by now. The display is kept by
// reference and has to outlive the renderer.
Renderer::Renderer(Display& display) : _display(display), _passes(std::make_unique<Passes>(display.size())) {
    // Suits colours already multiplied by their alpha: the source is added as it is, and what lies
    // beneath is scaled by the rest.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

Renderer::~Renderer() = default;

void Renderer::DrawFrame(const Canvas& screen) {
    _passes->stats = {};
    // Done before anything is drawn, as the display may have changed size since the last frame.
    _passes->Resize(_display.size());
    if (const Camera* camera = Camera::Main())
        _passes->DrawScene(*camera);
    else
        Clear(_passes->picture, _passes->picture.whole(), Color{0, 0, 0});
    _passes->DrawScreen(screen);
    _display.Present(_passes->picture.framebuffer());
}

void Renderer::Finish() {
    // Blocks until GL has carried out the commands given so far.
    glFinish();
}

Image Renderer::Capture() {
    const gl::Target& picture = _passes->picture;
    Image image(picture.size().x, picture.size().y);
    picture.Bind();
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL's rows start at the bottom.
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + image.width, &image.At(0, image.height - 1 - y));
    // The alpha left by blending means nothing in a finished picture, and would make the saved
    // image see-through.
    for (Rgba8& pixel : image.pixels) pixel.a = 255;
    return image;
}

const DrawStats& Renderer::stats() const {
    return _passes->stats;
}

} // namespace engine
