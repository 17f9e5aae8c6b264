#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct stb_vorbis;

namespace engine {

/// Reads samples out of Ogg Vorbis bytes, which must outlive it.
class VorbisDecoder {
public:
    /// Throws a `DataError` that names `source`.
    VorbisDecoder(std::string_view bytes, std::string_view source);

    int channels() const;
    int sampleRate() const;
    float length() const;

    void Seek(float seconds);
    /// Fills the start of `samples`, channels in turn. Returns how many it wrote: fewer than asked for only at the end.
    std::size_t Read(std::span<std::int16_t> samples);

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _stream;
};

} // namespace engine
