#pragma once

#include "engine/base/Math.h"
#include "engine/ui/draw/Atlas.h"

#include <array>
#include <future>
#include <string>

namespace engine::ui {

class FileSource;
class Pen;

/// A PNG of a package. Its header is read when its size is first needed, and its pixels when it is first drawn.
class Picture {
public:
    /// From here to `EndGathering`, a picture drawn for the first time shows nothing and is decoded on a thread of its own, so that a
    /// window full of new pictures costs about as much as its largest one.
    static void BeginGathering();
    /// Waits for the pictures gathered. True if there were any, and what was drawn meanwhile must be drawn again.
    static bool EndGathering();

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
    /// The pixels of the copies, premultiplied, from the largest needed on.
    using Ready = std::array<engine::Image, 4>;

    std::size_t CopyFor(float pixelsPerUnit) const;
    void Pack(Copies& copies, std::size_t largest, bool gray) const;
    /// Safe on any thread.
    Ready Prepare(std::size_t largest, bool gray) const;
    engine::Image Decode() const;

    std::shared_ptr<const FileSource> _files;
    std::string _path;
    mutable Vec2 _pixelSize{0};
    engine::Image _pixels;
    /// Begun while gathering, for the largest copy and the grayness in `_preparedFor`.
    mutable std::future<Ready> _preparing;
    mutable std::pair<std::size_t, bool> _preparedFor{0, false};
    Copies _colored, _gray;
};

} // namespace engine::ui
