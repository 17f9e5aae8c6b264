/*
 * Wraps an stb_vorbis stream over bytes in memory and closes it with the object. `Read` and `Seek`
 * move the same position, so each read goes on where the last call left off.
 */
#include "engine/audio/VorbisDecoder.h"

#include "engine/base/DataError.h"

#define STB_VORBIS_HEADER_ONLY
#include <fmt/format.h>
#include <stb_vorbis.h>

namespace engine {

VorbisDecoder::VorbisDecoder(std::string_view bytes, std::string_view source)
    : _stream(
          stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()), nullptr, nullptr),
          stb_vorbis_close) {
    if (!_stream) throw DataError(fmt::format("{}: not an Ogg Vorbis sound", source));
}

int VorbisDecoder::channels() const {
    return stb_vorbis_get_info(_stream.get()).channels;
}

int VorbisDecoder::sampleRate() const {
    return static_cast<int>(stb_vorbis_get_info(_stream.get()).sample_rate);
}

float VorbisDecoder::length() const {
    return stb_vorbis_stream_length_in_seconds(_stream.get());
}

void VorbisDecoder::Seek(float seconds) {
    // The library seeks by sample frames: 1.5 seconds at 44100 Hz is frame 66150. Zero and
    // negative times go to the start, which also keeps a negative value out of the unsigned cast.
    if (seconds > 0)
        stb_vorbis_seek(_stream.get(), static_cast<unsigned>(seconds * static_cast<float>(sampleRate())));
    else
        stb_vorbis_seek_start(_stream.get());
}

std::size_t VorbisDecoder::Read(std::span<std::int16_t> samples) {
    const int frames =
        stb_vorbis_get_samples_short_interleaved(_stream.get(), channels(), samples.data(), static_cast<int>(samples.size()));
    // The library counts samples per channel, so 4096 stereo frames are returned as 8192.
    return static_cast<std::size_t>(frames) * channels();
}

} // namespace engine
