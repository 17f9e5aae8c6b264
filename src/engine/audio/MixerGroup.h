#pragma once

#include <string_view>

namespace engine {

class DataReader;

/// A volume and a mute that several sources share. Copies stand for the same group; in data it is the group's name.
class MixerGroup {
public:
    /// "Effects", where every source plays unless it is told otherwise.
    MixerGroup() : MixerGroup("Effects") {}
    /// A group exists from the first time that it is named.
    explicit MixerGroup(std::string_view name);
    static MixerGroup Effects() { return {}; }
    static MixerGroup Music() { return MixerGroup("Music"); }
    static MixerGroup Read(const DataReader& data);

    void SetVolume(float volume) { _levels->volume = volume; }
    void SetMuted(bool muted) { _levels->muted = muted; }
    /// The factor on the volume of its sources.
    float gain() const { return _levels->muted ? 0 : _levels->volume; }

    friend bool operator==(MixerGroup, MixerGroup) = default;

private:
    struct Levels {
        float volume = 1;
        bool muted = false;
    };

    Levels* _levels;
};

} // namespace engine
