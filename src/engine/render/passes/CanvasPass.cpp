/*
 * Turns a canvas's runs into indexed draws, one for each run, with the blending, depth test,
 * scissor and program that the run's brush needs. Draw and LayOver share one geometry and each
 * replaces its vertices, so neither can count on what an earlier call uploaded. Clips arrive with
 * y pointing down and become pixel regions of the target with y pointing up.
 */
#include "engine/render/passes/CanvasPass.h"

#include "engine/render/Texture.h"
#include "engine/render/gl/Target.h"
#include "engine/render/passes/Shaders.h"

#include <GLES3/gl3.h>

namespace engine {

using enum gl::Geometry::Attribute::Type;

CanvasPass::CanvasPass(DrawStats& stats)
    : _plain(shaders::CANVAS_VERTEX, shaders::CANVAS_FRAGMENT, "#define TEXTURED 0"),
      _textured(shaders::CANVAS_VERTEX, shaders::CANVAS_FRAGMENT, "#define TEXTURED 1"),
      _geometry(sizeof(CanvasVertex),
                {{3, Floats, offsetof(CanvasVertex, position)},
                 {2, Floats, offsetof(CanvasVertex, uv)},
                 {4, UnitBytes, offsetof(CanvasVertex, color)}},
                stats) {}

void CanvasPass::Draw(const Canvas& canvas, std::span<const Canvas::Run> runs, const Mat4& canvasToClip, const gl::Target& target,
                      const std::optional<ClipRect>& clip) {
    if (runs.empty()) return;
    target.Bind();
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    // The runs index into one common vertex list, so a single upload before the loop serves them
    // all.
    _geometry.Replace(std::as_bytes(std::span(canvas.vertices())));

    for (const Canvas::Run& run : runs) {
        const Brush& brush = run.brush;
        (brush.overlay ? glDisable : glEnable)(GL_DEPTH_TEST);
        // A brush's own clip takes the place of the caller's; the two are not intersected. It is
        // set for each run, or the box of the run before would still apply.
        RegionOf(brush.clip ? brush.clip : clip, target).Scissor();
        const gl::Program& program = brush.texture ? _textured : _plain;
        program.Use();
        program.Set("canvasToClip", target.Fit(canvasToClip));
        if (brush.texture) brush.texture->Bind();
        _geometry.Draw(std::span(canvas.indices()).subspan(run.firstIndex, run.indexCount));
    }
    glDisable(GL_SCISSOR_TEST);
}

void CanvasPass::LayOver(const gl::Target& layer, const gl::Target& target, const gl::Region& region) {
    // One oversized triangle instead of two that meet in a diagonal. Positions of -1 to 3 carry uv
    // of 0 to 2, so the visible part up to 1 gets exactly 0 to 1.
    static constexpr std::array<CanvasVertex, 3> COVER{{{{-1, -1, 0}, {0, 0}}, {{3, -1, 0}, {2, 0}}, {{-1, 3, 0}, {0, 2}}}};
    static constexpr std::array<std::uint32_t, 3> INDICES{0, 1, 2};
    target.Bind();
    region.Scissor();
    glEnable(GL_BLEND);
    layer.BindTexture();
    _textured.Use();
    _textured.Set("canvasToClip", target.Fit(Mat4(1)));
    _geometry.Replace(std::as_bytes(std::span(COVER)));
    _geometry.Draw(INDICES);
}

gl::Region CanvasPass::RegionOf(const std::optional<ClipRect>& clip, const gl::Target& target) {
    if (!clip) return target.whole();
    const Vec2 size = target.size();
    // Flipping y swaps top and bottom, which is why the lower corner is made from max.y. In a
    // target 100 high, a clip from 10 to 30 becomes rows 70 to 90.
    const auto snap = [&](float x, float y) { return IVec2(glm::round(glm::clamp(Vec2(x, size.y - y), Vec2(0), size))); };
    return {snap(clip->min.x, clip->max.y), snap(clip->max.x, clip->min.y)};
}

} // namespace engine
