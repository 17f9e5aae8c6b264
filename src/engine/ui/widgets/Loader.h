#pragma once

#include "engine/ui/widgets/Image.h"

namespace engine {
class Texture;
}

namespace engine::ui {

/// An image that keeps its picture's proportions, centred in the widget. It can show a texture in place of the picture.
class Loader : public Image {
public:
    const std::shared_ptr<const Texture>& texture() const { return _texture; }
    /// Null brings the picture back.
    void SetTexture(std::shared_ptr<const Texture> texture) { _texture = std::move(texture); }

    Rect pictureRect() const override;

protected:
    void Paint(const Pen& pen) override;

private:
    std::shared_ptr<const Texture> _texture;
};

} // namespace engine::ui
