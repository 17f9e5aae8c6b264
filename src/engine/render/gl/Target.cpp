/*
 * Wraps framebuffers, and the pixel rectangles that limit drawing and copying in them. Bind sets a
 * viewport larger than the target, so positions drawn afterwards must go through the matrix from
 * Fit to land on the right pixels. Scissor has to follow Bind, which switches the scissor test
 * off.
 */
#include "engine/render/gl/Target.h"

#include <GLES3/gl3.h>
#include <glm/common.hpp>

#include <stdexcept>

namespace engine::gl {

namespace {
constexpr int SAMPLES = 4;
/// The viewport reaches this many pixels beyond each edge: software GL clips a triangle far more slowly than it skips its pixels.
constexpr int MARGIN = 512;
} // namespace

// Empty regions are left out, or a default one would stretch the result to the corner (0, 0).
void Region::Add(const Region& other) {
    if (other.empty()) return;
    *this = empty() ? other : Region{glm::min(min, other.min), glm::max(max, other.max)};
}

// Regions that do not meet give a max below min, which counts as empty.
Region Region::Intersection(const Region& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

void Region::Scissor() const {
    // GL rejects negative sizes; a zero size lets nothing through.
    const glm::ivec2 size = glm::max(max - min, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, size.x, size.y);
}

Target::Target(Kind kind, glm::ivec2 size) : _kind(kind), _size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.id());
    switch (kind) {
    case Kind::Scene:
        _color = AttachSamples(GL_COLOR_ATTACHMENT0, GL_RGBA8);
        _depth = AttachSamples(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
        break;
    case Kind::Picture: _color = AttachTexture(GL_COLOR_ATTACHMENT0, GL_RGBA8, GL_NEAREST); break;
    case Kind::Shadow:
        _depth = AttachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, GL_LINEAR);
        // AttachTexture has left the texture bound. Linear filtering of depth needs this
        // comparison mode.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        break;
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) throw std::runtime_error("The driver refuses a framebuffer");
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.id());
    glViewport(-MARGIN, -MARGIN, _size.x + 2 * MARGIN, _size.y + 2 * MARGIN);
    glDisable(GL_SCISSOR_TEST);
}

Mat4 Target::Fit(const Mat4& toClip) const {
    // Undoes the margin: at a width of 1280 the viewport is 2304 wide, so x = 1 shrinks to 0.556
    // and still lands on pixel 1280.
    return ComposeMatrix(Vec3(0), NO_ROTATION, {Vec2(_size) / Vec2(_size + 2 * MARGIN), 1}) * toClip;
}

void Target::BindTexture() const {
    glBindTexture(GL_TEXTURE_2D, _kind == Kind::Shadow ? _depth.id() : _color.id());
}

void Target::CopyTo(const Target& other, const Region& region) const {
    if (region.empty()) return;
    // Bind comes first because it sets both the read and draw framebuffers, and because a scissor
    // would clip the copy. The other target stays bound for drawing.
    other.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.id());
    const auto [min, max] = region;
    glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y,
                      _kind == Kind::Shadow ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Region Target::RegionOf(const Bounds& clipBox) const {
    // Takes clip space before Fit. At a width of 1280, x from -0.25 to 0.5 gives pixels 480 to
    // 960; a box wholly beyond an edge collapses to an empty region.
    const auto toPixels = [&](Vec2 point) { return (glm::clamp(point, -1.0f, 1.0f) + 1.0f) / 2.0f * Vec2(_size); };
    return {glm::floor(toPixels(clipBox.min)), glm::ceil(toPixels(clipBox.max))};
}

Handle Target::AttachSamples(unsigned attachment, unsigned format) const {
    Handle buffer(Handle::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SAMPLES, format, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
    return buffer;
}

Handle Target::AttachTexture(unsigned attachment, unsigned format, int filter) const {
    Handle texture(Handle::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.id());
    glTexStorage2D(GL_TEXTURE_2D, 1, format, _size.x, _size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.id(), 0);
    return texture;
}

} // namespace engine::gl
