#pragma once

#include "engine/render/View.h"
#include "engine/render/gl/Handle.h"

namespace engine::gl {

/// A rectangle of a target's pixels, from the bottom left.
struct Region {
    glm::ivec2 min{0};
    glm::ivec2 max{0};

    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    /// Grows to hold `other` too.
    void Add(const Region& other);
    Region Intersection(const Region& other) const;
    /// Limits drawing to this region, until the next `Target::Bind`.
    void Scissor() const;
};

/// A framebuffer of our own, since those that windows come with differ from driver to driver.
class Target {
public:
    enum class Kind {
        Scene,   ///< Multisampled colour and depth.
        Picture, ///< A colour texture.
        Shadow,  ///< A depth texture that compares as it is sampled.
    };

    Target(Kind kind, glm::ivec2 size);

    /// Draws go to the whole of it from now on.
    void Bind() const;
    /// What to multiply positions by, in place of `toClip`, when drawing into it.
    Mat4 Fit(const Mat4& toClip) const;
    void BindTexture() const;
    /// Copies a region to the same place in another target, averaging samples.
    void CopyTo(const Target& other, const Region& region) const;

    glm::ivec2 size() const { return _size; }
    Region whole() const { return {{0, 0}, _size}; }
    /// The pixels that a box in clip space touches.
    Region RegionOf(const Bounds& clipBox) const;
    unsigned framebuffer() const { return _framebuffer.id(); }

private:
    Handle AttachSamples(unsigned attachment, unsigned format) const;
    Handle AttachTexture(unsigned attachment, unsigned format, int filter) const;

    Kind _kind;
    glm::ivec2 _size;
    Handle _framebuffer{Handle::Kind::Framebuffer};
    Handle _color;
    Handle _depth;
};

} // namespace engine::gl
