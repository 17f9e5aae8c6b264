/*
 * Shows a texture, or else the inherited picture, centred and scaled to fit without distortion. A
 * texture takes precedence, and is drawn without fill or flip.
 */
#include "engine/ui/widgets/Loader.h"

#include "engine/render/Texture.h"
#include "engine/ui/draw/Pen.h"
#include "engine/ui/draw/Picture.h"

namespace engine::ui {

Rect Loader::pictureRect() const {
    if (!_texture && !picture()) return {};
    const Vec2 natural = _texture ? Vec2(_texture->width(), _texture->height()) : picture()->size();
    // A 200 by 100 picture in a 100 by 100 widget becomes 100 by 50, 25 from the top.
    const Vec2 fitted = natural * std::min(width() / natural.x, height() / natural.y);
    return {(width() - fitted.x) / 2, (height() - fitted.y) / 2, fitted.x, fitted.y};
}

void Loader::Paint(const Pen& pen) {
    if (_texture)
        pen.Quad(*_texture, pictureRect().min(), pictureRect().max(), Vec2(0), Vec2(1), pen.Ink(color()));
    else
        Image::Paint(pen);
}

} // namespace engine::ui
