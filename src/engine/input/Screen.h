#pragma once

#include "engine/base/Math.h"

namespace engine {

/// The game's picture, in pixels: the window without its side bars.
class Screen {
public:
    static IVec2 size() { return _size; }
    static int width() { return _size.x; }
    static int height() { return _size.y; }
    static void SetSize(IVec2 size) { _size = size; }

    /// Pixels to the inch: by default as on a phone three inches wide.
    static inline float dpi = 180;

private:
    static inline IVec2 _size{540, 960};
};

} // namespace engine
