#pragma once

#include "engine/render/Image.h"

#include <memory>
#include <string_view>

namespace engine {

/// Decodes the pictures of an Ogg Theora video, one after another. The bytes must outlive it.
class TheoraDecoder {
public:
    /// Throws a `DataError` that names `source`.
    TheoraDecoder(std::string_view bytes, std::string_view source);
    ~TheoraDecoder();

    float secondsPerFrame() const;
    /// Moves on to the next frame. Returns false at the end.
    bool NextFrame();
    /// Draws the present frame as large as fits in the middle of the picture, and leaves the rest as it is.
    void DrawInto(Image& picture) const;

private:
    struct Stream;

    std::unique_ptr<Stream> _stream;
};

} // namespace engine
