/*
 * Builds a clip around its compressed bytes, opening a decoder just long enough to check them and
 * copy out the facts about the sound.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/VorbisDecoder.h"
#include "engine/base/DataError.h"
#include "engine/base/Resources.h"

namespace engine {

ClipPtr AudioClip::FromFile(const std::filesystem::path& file) {
    ClipPtr clip = FromBytes(Resources::DisplayName(file), ReadFile(file));
    // The short name replaces the display name only now, so that errors from decoding name the
    // file in full.
    clip->name = file.stem().string();
    return clip;
}

ClipPtr AudioClip::FromBytes(std::string name, std::string bytes) {
    // The bytes move into the clip before the decoder opens, since it reads them where they lie.
    auto clip = std::make_shared<AudioClip>(AudioClip{.name = std::move(name), .encoded = std::move(bytes)});
    const VorbisDecoder decoder(clip->encoded, clip->name);
    clip->channels = decoder.channels();
    clip->sampleRate = decoder.sampleRate();
    clip->length = decoder.length();
    if (clip->channels > 2 || clip->length <= 0) throw DataError(clip->name + ": expected some sound in one or two channels");
    return clip;
}

} // namespace engine
