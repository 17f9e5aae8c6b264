/*
 * Works out, from an animator's parameter values, whether a condition holds, which motions a state
 * blends and how fast it plays. The values are indexed in the order of `parameters`, which is what
 * `FindParameter` returns.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/ControllerReader.h"
#include "engine/base/DataReader.h"
#include "engine/base/Resources.h"

#include <algorithm>

namespace engine {

bool AnimatorTransition::Condition::Holds(ParameterValues values) const {
    const float actual = values[parameter];
    switch (test) {
    case Test::Equal: return actual == value;
    case Test::NotEqual: return actual != value;
    case Test::Less: return actual < value;
    case Test::LessOrEqual: return actual <= value;
    case Test::Greater: return actual > value;
    case Test::GreaterOrEqual: return actual >= value;
    }
    return false;
}

AnimatorState::Blend AnimatorState::BlendFor(ParameterValues values) const {
    if (!blendParameter) return {motions.front(), motions.front(), 0};
    const float value = values[*blendParameter];
    // With motions at 0, 2 and 6, a value of 3 lies between the last two, with a share of (3 - 2)
    // / (6 - 2) = 0.25. Beyond either end the nearest motion plays alone.
    const auto above = std::ranges::upper_bound(motions, value, {}, &Motion::at);
    if (above == motions.begin()) return {*above, *above, 0};
    const Motion& below = *std::prev(above);
    if (above == motions.end()) return {below, below, 0};
    return {below, *above, InverseLerp(below.at, above->at, value)};
}

float AnimatorState::PassesPerSecond(ParameterValues values) const {
    const auto [from, to, share] = BlendFor(values);
    const float factor = speedParameter ? values[*speedParameter] : 1;
    // Motions of 1 and 3 seconds at a share of 0.5 make a pass of 2 seconds, or 0.5 passes a
    // second at speed 1. A negative speed gives 0, so the state stands still.
    return std::max(0.0f, speed * factor / Lerp(from.duration, to.duration, share));
}

std::shared_ptr<AnimatorController> AnimatorController::FromFile(const std::filesystem::path& file) {
    const std::string name = Resources::DisplayName(file);
    const Json json = Json::Parse(ReadFile(file), name);
    return std::make_shared<AnimatorController>(ReadController(DataReader(json, name)));
}

std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    if (found == parameters.end()) return std::nullopt;
    return found - parameters.begin();
}

} // namespace engine
