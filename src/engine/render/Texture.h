#pragma once

#include "engine/render/Image.h"
#include "engine/render/gl/Handle.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// A picture to draw with, in premultiplied alpha, with (0, 0) at its top left. It needs no GL context until it is drawn.
class Texture {
public:
    /// A transparent texture, to be filled by `Update`.
    Texture(int width, int height);
    /// A finished picture with straight alpha. It gets mipmaps, and repeats outside 0..1.
    explicit Texture(Image image);

    static constexpr std::string_view EXTENSIONS[] = {".png"};
    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file);

    int width() const { return _size.x; }
    int height() const { return _size.y; }

    /// Replaces a rectangle by `width` x `height` premultiplied pixels, in rows from the top. Throws when it does not fit.
    void Update(int x, int y, int width, int height, std::span<const Rgba8> pixels);

    /// Uploads what has changed and makes this the current GL texture.
    void Bind() const;

private:
    struct Patch {
        glm::ivec2 corner;
        Image image;
    };

    void Create() const;

    glm::ivec2 _size;
    bool _isFinished = false;
    mutable std::vector<Patch> _pending;
    mutable gl::Handle _handle;
};

/// A texture whose whole picture is replaced again and again, as by a video.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}

    void SetPixels(std::span<const Rgba8> pixels) { Update(0, 0, width(), height(), pixels); }
};

} // namespace engine
