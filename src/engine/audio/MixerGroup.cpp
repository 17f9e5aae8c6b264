/*
 * Maps each group name to one shared set of levels.
 */
#include "engine/audio/MixerGroup.h"

#include "engine/base/DataReader.h"

#include <map>

namespace engine {

MixerGroup::MixerGroup(std::string_view name) {
    static std::map<std::string, Levels> groups;
    // Elements of a map stay where they are as others are added, so this pointer remains valid.
    _levels = &groups[std::string(name)];
}

MixerGroup MixerGroup::Read(const DataReader& data) {
    return MixerGroup(data.String());
}

} // namespace engine
