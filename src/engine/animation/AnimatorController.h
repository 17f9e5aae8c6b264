#pragma once

#include "engine/render/Clip.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class StateBehaviour;

/// An animator's parameters, in its controller's order. Booleans and triggers are 0 or 1.
using ParameterValues = std::span<const float>;

struct AnimatorTransition {
    struct Condition {
        enum class Test { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

        std::size_t parameter = 0;
        Test test = Test::NotEqual;
        float value = 0;

        bool Holds(ParameterValues values) const;
    };

    std::size_t to = 0;
    std::vector<Condition> conditions;
    std::optional<float> exitTime;
    float fade = 0.15f;
};

struct AnimatorState {
    struct Motion {
        std::shared_ptr<const Clip> clip;
        /// For each of the clip's tracks, its place among the controller's channels.
        std::vector<std::size_t> channels;
        float duration = 1;
        /// The value of the blend parameter at which this motion plays alone.
        float at = 0;
    };

    /// Two neighbouring motions, and the share of the second.
    struct Blend {
        const Motion& from;
        const Motion& to;
        float share;
    };

    struct Event {
        float at = 0;
        std::string name;
    };

    std::string name;
    /// Never empty, and rising in `at`.
    std::vector<Motion> motions;
    std::optional<std::size_t> blendParameter;
    bool loop = true;
    float speed = 1;
    std::optional<std::size_t> speedParameter;
    std::vector<Event> events;
    std::vector<const StateBehaviour*> behaviours;
    /// The controller's any-state transitions, then its own.
    std::vector<AnimatorTransition> transitions;
    /// The points of a pass at which something may happen: events, exit times and the end. Rising.
    std::vector<float> marks;

    Blend BlendFor(ParameterValues values) const;
    float PassesPerSecond(ParameterValues values) const;
};

/// The states, transitions and parameters that any number of animators run.
struct AnimatorController {
    struct Parameter {
        std::string name;
        bool isTrigger = false;
        float initial = 0;
    };

    /// A property of a node that some state's clip drives.
    struct Channel {
        std::string node;
        Track::Property property;
        int shape;

        bool operator==(const Channel&) const = default;
    };

    static constexpr std::string_view EXTENSIONS[] = {".json"};
    static std::shared_ptr<AnimatorController> FromFile(const std::filesystem::path& file);

    std::optional<std::size_t> FindParameter(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<AnimatorState> states;
    std::size_t start = 0;
    std::vector<Channel> channels;
};

} // namespace engine
