#pragma once

#include "engine/base/Math.h"
#include "engine/ui/draw/Atlas.h"

#include <array>
#include <string>

namespace engine::ui {

class FileSource;
class Pen;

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

    /// The copy to draw with that pen, where one UI unit of the picture covers `stretch` of the pen's.
    const Sprite& SpriteFor(const Pen& pen, float stretch);

private:
    /// Each half the size of the one before. Those that are larger than was ever needed stay empty.
    using Copies = std::array<Sprite, 4>;

    std::size_t CopyFor(float pixelsPerUnit) const;
    void Pack(Copies& copies, std::size_t largest, bool gray) const;
    engine::Image Decode() const;

    std::shared_ptr<const FileSource> _files;
    std::string _path;
    mutable Vec2 _pixelSize{0};
    engine::Image _pixels;
    Copies _colored, _gray;
};

} // namespace engine::ui
