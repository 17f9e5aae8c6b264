#pragma once

#include <glm/gtc/type_precision.hpp>

#include <cstddef>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// Red, green, blue and alpha, a byte each.
using Rgba8 = glm::u8vec4;

/// A picture in memory, in rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;

    Image() = default;
    Image(int imageWidth, int imageHeight, Rgba8 fill = Rgba8(0));

    /// Both throw when the data is not a PNG or JPEG picture. The result has straight alpha.
    static Image Load(const std::filesystem::path& file);
    static Image Decode(std::span<const unsigned char> bytes, std::string_view name);

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    /// Multiplies each pixel's colour by its alpha, which is the form that textures hold.
    void Premultiply();

    Rgba8& At(int x, int y) { return pixels[Index(x, y)]; }
    const Rgba8& At(int x, int y) const { return pixels[Index(x, y)]; }

private:
    // Widened before the product, which may not fit an int although the vector holds it.
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

} // namespace engine
