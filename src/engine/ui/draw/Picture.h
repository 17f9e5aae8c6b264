#pragma once

#include "engine/base/Math.h"
#include "engine/ui/draw/Atlas.h"

#include <string>
#include <vector>

namespace engine::ui {

class FileSource;

/// A PNG of a package. Its header is read when its size is first needed, and its pixels when it is first drawn.
class Picture {
public:
    Picture(std::shared_ptr<const FileSource> files, std::string path) : _files(std::move(files)), _path(std::move(path)) {}

    /// The nine-slice borders in UI units: left, top, right and bottom.
    Vec4 slice{0};
    /// Pixels for each UI unit.
    float density = 1;

    /// In UI units. Throws `DataError` for a file that is no PNG.
    Vec2 size() const;
    /// The pixel at a point given in fractions of the picture, with straight alpha. From then on the pixels stay in memory.
    Rgba8 PixelAt(Vec2 fraction);

    /// The copy to draw when one UI unit of the picture covers `pixelsPerUnit` of the screen.
    const Sprite& SpriteFor(float pixelsPerUnit, bool gray);

private:
    engine::Image Decode() const;

    std::shared_ptr<const FileSource> _files;
    std::string _path;
    mutable Vec2 _pixelSize{0};
    engine::Image _pixels;
    std::vector<Sprite> _colored, _gray; ///< Each half the size of the one before.
};

} // namespace engine::ui
