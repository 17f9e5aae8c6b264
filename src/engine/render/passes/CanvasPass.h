#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Target.h"

namespace engine {

/// Draws the triangles of canvases.
class CanvasPass {
public:
    explicit CanvasPass(DrawStats& stats);

    /// Draws some of the canvas's runs, none of which is a stage. `clip` is for those that have none of their own.
    /// In a target with depth, the scene hides all but overlays.
    void Draw(const Canvas& canvas, std::span<const Canvas::Run> runs, const Mat4& canvasToClip, const gl::Target& target,
              const std::optional<ClipRect>& clip = {});
    /// Blends a region of one picture over the same region of another.
    void LayOver(const gl::Target& layer, const gl::Target& target, const gl::Region& region);

    static gl::Region RegionOf(const std::optional<ClipRect>& clip, const gl::Target& target);

private:
    gl::Program _plain;
    gl::Program _textured;
    gl::Geometry _geometry;
};

} // namespace engine
