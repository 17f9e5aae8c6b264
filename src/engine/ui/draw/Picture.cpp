/*
 * Decodes a PNG on demand and keeps up to four sprites of it, in colour and in gray, so that each
 * draw can take one that suits the pen's scale. SpriteFor chooses the copy and Pack fills what is
 * missing from Prepare. While gathering, Prepare runs on a thread instead and its result waits in
 * `_preparing` until a later draw packs it.
 */
#include "engine/ui/draw/Picture.h"

#include "engine/base/DataError.h"
#include "engine/base/Log.h"
#include "engine/ui/draw/Pen.h"
#include "engine/ui/package/FileSource.h"

#include <utility>

namespace engine::ui {

namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
// The signature takes 8 bytes, the first chunk's length and type 4 each, so the width starts at 16
// and the height at 20.
constexpr std::size_t WIDTH_AT = 16, HEIGHT_AT = 20, HEADER_LENGTH = 24;
constexpr float TOLERATED_SWELLING = 1.4f;
/// Linear filtering stays smooth until a pixel spans about two texels.
constexpr float MAX_TEXELS_PER_PIXEL = 2.2f;

bool isGathering = false;
/// Those being decoded for `EndGathering`. A picture lives as long as its package, which outlives any drawing.
std::vector<const Picture*> gathered;

float BigEndianAt(std::string_view bytes, std::size_t start) {
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(start, 4)) number = number << 8 | static_cast<std::uint8_t>(byte);
    return static_cast<float>(number);
}

} // namespace

void Picture::BeginGathering() {
    isGathering = true;
}

bool Picture::EndGathering() {
    isGathering = false;
    for (const Picture* picture : gathered) picture->_preparing.wait();
    return !std::exchange(gathered, {}).empty();
}

Vec2 Picture::size() const {
    // Zero means that the header is still unread, which is why a size read from it is raised to at
    // least 1.
    if (_pixelSize == Vec2(0)) {
        const std::string header = _files->Read(_path, HEADER_LENGTH);
        if (header.size() < HEADER_LENGTH || !header.starts_with(PNG_SIGNATURE))
            throw DataError(_files->DisplayName(_path) + ": not a PNG picture");
        _pixelSize = glm::max(Vec2(BigEndianAt(header, WIDTH_AT), BigEndianAt(header, HEIGHT_AT)), 1.0f);
    }
    return _pixelSize / density;
}

Rgba8 Picture::PixelAt(Vec2 fraction) {
    if (_pixels.pixels.empty()) _pixels = Decode();
    const IVec2 size(_pixels.width, _pixels.height);
    // A fraction of 1 in a picture 10 pixels wide gives 10, which is clamped to the last column,
    // 9.
    const IVec2 at = glm::clamp(IVec2(fraction * Vec2(size)), IVec2(0), size - 1);
    return _pixels.At(at.x, at.y);
}

const Sprite& Picture::SpriteFor(const Pen& pen, float stretch) {
    Copies& copies = pen.isGray() ? _gray : _colored;
    // A picture that pops up from nothing is about to be needed at its resting size. One that swells a little can do without a new copy.
    const float restingPixels = std::max(pen.restingPixelsPerUnit(), pen.pixelsPerUnit() / TOLERATED_SWELLING) * stretch;
    const std::size_t largest = CopyFor(restingPixels);
    if (!copies[largest].texture && isGathering) {
        // There is one future for each picture. A draw in another size or grayness meanwhile
        // starts no second one, and Pack sorts out whether the result fits.
        if (!_preparing.valid()) {
            _preparing = std::async(std::launch::async, [this, largest, gray = pen.isGray()] { return Prepare(largest, gray); });
            _preparedFor = {largest, pen.isGray()};
            gathered.push_back(this);
        }
        return Atlas::white(); // What is drawn meanwhile is thrown away.
    }
    if (!copies[largest].texture) Pack(copies, largest, pen.isGray());

    // While a widget swells, the ideal copy may be a larger one that was never made, and then the
    // largest one made ready here stands in.
    const std::size_t best = CopyFor(pen.pixelsPerUnit() * stretch);
    return copies[copies[best].texture ? best : largest];
}

std::size_t Picture::CopyFor(float pixelsPerUnit) const {
    std::size_t copy = 0;
    // With a density of 2 and 0.4 pixels per unit the limit is 0.88 texels: 2 and 1 exceed it, 0.5
    // does not, so copy 2 is taken.
    for (float texels = density; texels > pixelsPerUnit * MAX_TEXELS_PER_PIXEL && copy + 1 < _colored.size(); texels /= 2) ++copy;
    return copy;
}

void Picture::Pack(Copies& copies, std::size_t largest, bool gray) const {
    Ready ready;
    Dispensable("drawing a picture", [&] {
        const auto [preparedLargest, preparedGray] = _preparedFor;
        // A result begun for a smaller copy or the other grayness is of no use. Taking it empties
        // the future, so that the next line prepares afresh.
        if (_preparing.valid() && (preparedLargest > largest || preparedGray != gray)) _preparing.get();
        ready = _preparing.valid() ? _preparing.get() : Prepare(largest, gray);
    });
    // Filled copies form an unbroken tail of the array, so the loop can stop at the first. A copy
    // without pixels gets a one-pixel image and thus counts as filled.
    for (std::size_t copy = largest; copy < copies.size() && !copies[copy].texture; ++copy)
        copies[copy] = Atlas::Add(ready[copy].pixels.empty() ? engine::Image(1, 1) : ready[copy]);
}

Picture::Ready Picture::Prepare(std::size_t largest, bool gray) const {
    engine::Image image = Decode();
    // Halved needs premultiplied pixels, and luminance is a weighted sum, so graying after this
    // step gives the same but for rounding.
    image.Premultiply();
    if (gray)
        for (Rgba8& pixel : image.pixels) pixel = Rgba8(Vec3(Luminance(Vec3(pixel))), pixel.a);
    Ready ready;
    for (std::size_t copy = 0; copy < ready.size(); ++copy) {
        if (copy > 0) image = Halved(image);
        if (copy >= largest) ready[copy] = image;
    }
    return ready;
}

engine::Image Picture::Decode() const {
    const std::string bytes = _files->Read(_path);
    return engine::Image::Decode({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}, _files->DisplayName(_path));
}

} // namespace engine::ui
