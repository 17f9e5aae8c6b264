#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// An Ogg Vorbis sound. It stays compressed until a device plays it, and a long one is never decoded as a whole.
struct AudioClip {
    static constexpr std::string_view EXTENSIONS[] = {".ogg"};
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file);
    /// Throws `DataError` unless the bytes are Ogg Vorbis in mono or stereo.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::string bytes);

    /// The file's name, without folder and extension.
    std::string name;
    std::string encoded;
    int channels = 1;
    int sampleRate = 0;
    /// In seconds.
    float length = 0;
};

using ClipPtr = std::shared_ptr<AudioClip>;

} // namespace engine
