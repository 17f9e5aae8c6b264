/*
 * Turns a mode into launch options, and its sample file into typed values that `Store` puts into
 * the open settings.
 */
#include "stress/Mode.h"

#include "engine/base/Resources.h"

#include <fmt/format.h>

namespace stress {

using engine::Json;

playtest::Options Mode::options(const std::filesystem::path& dataFolder, std::uint32_t seed) const {
    return {.launch = {.gym = isGym, .dataFolder = dataFolder, .seed = seed}};
}

Save Mode::AdvancedSave() const {
    const std::string file = fmt::format("{}/{}.json", STRESS_SAMPLES_DIR, name);
    const Json json = Json::Parse(engine::ReadFile(file), file);
    Save save;
    for (const auto& [key, value] : json.AsObject()) {
        // Integers are tested for first, so 12 stays an int while 0.5 becomes a float. What is
        // neither number nor string is kept as its JSON text.
        if (value.IsInteger())
            save[key] = static_cast<int>(value.AsInteger());
        else if (value.IsNumber())
            save[key] = static_cast<float>(value.AsNumber());
        else
            save[key] = value.IsString() ? value.AsString() : value.Dump();
    }
    return save;
}

void Store(const Save& save) {
    // Keys missing from the save keep their value, and committing is left to the caller.
    for (const auto& [key, value] : save) engine::Settings::Set(key, value);
}

} // namespace stress
