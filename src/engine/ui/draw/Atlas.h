#pragma once

#include "engine/render/Image.h"

#include <glm/vec2.hpp>

#include <memory>

namespace engine {
class Texture;
}

namespace engine::ui {

/// A rectangle of a texture.
struct Sprite {
    std::shared_ptr<const Texture> texture;
    glm::vec2 uvMin{0};
    glm::vec2 uvMax{1};
};

/// The textures that pictures and glyphs share, so that a screen is drawn in few batches. A page lives for as long as a sprite on it does.
class Atlas {
public:
    /// Packs premultiplied pixels. A large picture gets a texture of its own.
    static Sprite Add(const engine::Image& image);
    /// Plain white, on the page that is being filled.
    static const Sprite& white();

    static void Clear();
};

/// The picture at half its width and height. Its pixels must be premultiplied.
engine::Image Halved(const engine::Image& image);

} // namespace engine::ui
