/*
 * Turns PNG and JPEG data into rows of four-byte pixels through stb, and writes such pixels out as
 * PNG. Load and Decode differ in where the bytes come from; both have stb convert to four
 * channels, whatever the source held, because Adopt sizes its copy by that.
 */
#include "engine/render/Image.h"

#include "engine/base/DataError.h"
#include "engine/base/Resources.h"

#include <fmt/core.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace engine {

namespace {

constexpr int CHANNELS = 4;

/// Takes over what the decoder returned.
Image Adopt(stbi_uc* decoded, int width, int height, std::string_view name) {
    // Owned before the pixels are allocated, so that a throw there still frees the buffer. The
    // deleter is not run for a null pointer.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> owner(decoded, &stbi_image_free);
    if (!decoded) throw DataError(fmt::format("{}: not a readable picture ({})", name, stbi_failure_reason()));
    Image image(width, height);
    std::memcpy(&image.pixels.front().r, decoded, image.pixels.size() * CHANNELS);
    return image;
}

} // namespace

Image::Image(int imageWidth, int imageHeight, Rgba8 fill)
    : width(imageWidth), height(imageHeight), pixels(static_cast<std::size_t>(imageWidth * imageHeight), fill) {}

Image Image::Load(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    stbi_uc* decoded = stbi_load(file.c_str(), &width, &height, nullptr, CHANNELS);
    return Adopt(decoded, width, height, Resources::DisplayName(file));
}

Image Image::Decode(std::span<const unsigned char> bytes, std::string_view name) {
    int width = 0;
    int height = 0;
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, nullptr, CHANNELS);
    return Adopt(decoded, width, height, name);
}

void Image::SavePng(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.c_str(), width, height, CHANNELS, pixels.data(), width * CHANNELS))
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}

void Image::Premultiply() {
    for (Rgba8& pixel : pixels) {
        // Worked in int because the products outgrow a byte. Adding 127 rounds to the nearest: 201
        // at alpha 128 gives 25855 / 255 = 101, where bare division gives 100.
        if (pixel.a < 255) pixel = Rgba8((glm::ivec3(pixel) * int{pixel.a} + 127) / 255, pixel.a);
    }
}

} // namespace engine
