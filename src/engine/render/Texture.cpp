/*
 * Holds a picture on the CPU side until it is drawn, then moves it into GL storage. The image
 * constructor and Update only queue patches, so neither needs a context. Bind creates the storage
 * if the handle names nothing in the current context, uploads the queue in order and empties it.
 * The queue and the handle are mutable because all this happens inside const calls.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace engine {

// Sizes below 1 are raised to 1, since GL refuses storage without pixels.
Texture::Texture(int width, int height) : _size(std::max(width, 1), std::max(height, 1)) {}

Texture::Texture(Image image) : _size(image.width, image.height), _isFinished(true) {
    image.Premultiply();
    _pending.push_back({{0, 0}, std::move(image)});
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file) {
    return std::make_shared<Texture>(Image::Load(file));
}

void Texture::Update(int x, int y, int width, int height, std::span<const Rgba8> pixels) {
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > _size.x || y + height > _size.y || std::ssize(pixels) != width * height)
        throw std::invalid_argument("The pixels do not fit the texture");
    if (pixels.empty()) return;

    // What is never drawn must not pile up, so patches that this one covers are dropped.
    std::erase_if(_pending, [&](const Patch& old) {
        // Only patches wholly inside the new one go; a partly covered patch stays and is uploaded
        // earlier, so the newer pixels win where they overlap.
        return old.corner.x >= x && old.corner.y >= y && old.corner.x + old.image.width <= x + width &&
               old.corner.y + old.image.height <= y + height;
    });
    Image image(width, height);
    std::ranges::copy(pixels, image.pixels.begin());
    _pending.push_back({{x, y}, std::move(image)});
}

void Texture::Bind() const {
    if (!_handle) Create();
    glBindTexture(GL_TEXTURE_2D, _handle.id());
    if (_pending.empty()) return;

    for (const auto& [corner, image] : _pending)
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    _pending.clear();
    // The smaller levels derive from level 0, so they are made after the patches are in.
    if (_isFinished) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Create() const {
    _handle = gl::Handle(gl::Handle::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _handle.id());
    // One level for each halving down to 1: a longer side of 64 gives 7 levels.
    const auto levels = _isFinished ? std::bit_width(static_cast<unsigned>(std::max(_size.x, _size.y))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels), GL_RGBA8, _size.x, _size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _isFinished ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (_isFinished) return;

    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const Image clearRow(_size.x, 1); // New storage holds whatever was there before.
    for (int y = 0; y < _size.y; ++y)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, _size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, clearRow.pixels.data());
}

} // namespace engine
