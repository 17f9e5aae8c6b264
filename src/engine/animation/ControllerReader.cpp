/*
 * Turns the data of a controller's file into an AnimatorController in which states, parameters and
 * channels are referred to by index instead of by name. One Reader does the work in a fixed order:
 * clips and parameters first, then the names of the states, then the transitions under "any", and
 * last the body of each state. Each stage looks up names that an earlier one has entered, so the
 * order can't be changed freely. An unknown name or field ends the reading through Fail, and the
 * lookups rely on Fail not returning.
 */
#include "engine/animation/ControllerReader.h"

#include "engine/animation/StateBehaviour.h"
#include "engine/base/Fields.h"
#include "engine/render/Model.h"

#include <algorithm>
#include <sstream>

namespace engine {

namespace {

using Condition = AnimatorTransition::Condition;
using Test = Condition::Test;
using Property = Track::Property;

// Without this a misspelt optional field would pass for one that was left out, and its default
// would be used silently.
void AllowOnly(const DataReader& data, std::initializer_list<std::string_view> names) {
    for (const auto& [name, member] : data.members())
        if (std::ranges::find(names, name) == names.end()) data.Fail("unknown field \"" + name + "\"");
}

// Leaves the value untouched when the field is missing, so whatever default the caller has set
// stands.
template <class T>
void ReadOptional(const DataReader& data, std::string_view name, T& value) {
    if (const auto member = data.Find(name)) ReadValue(*member, value);
}

/// Visits the elements of a list that may be left out.
template <class Visit>
void ForEach(const DataReader& data, std::string_view name, Visit visit) {
    if (const auto list = data.Find(name))
        for (std::size_t i = 0; i < list->size(); ++i) visit(list->Element(i));
}

/// Visits the members of an object that may be left out.
template <class Visit>
void ForEachNamed(const DataReader& data, std::string_view name, Visit visit) {
    if (const auto object = data.Find(name))
        for (const auto& [key, member] : object->members()) visit(key, (*object)[key]);
}

// Both ends are allowed: 0 and 1 pass, 1.5 fails.
float ReadFraction(const DataReader& data) {
    const auto fraction = ReadAs<float>(data);
    if (fraction < 0 || fraction > 1) data.Fail("expected a number from 0 to 1");
    return fraction;
}

// A parameter is written either as its type alone, as in "speed": "float", or as an object with
// "type" and an optional "default".
AnimatorController::Parameter ReadParameter(const std::string& name, const DataReader& data) {
    AnimatorController::Parameter parameter{name};
    if (!data.json().IsString()) AllowOnly(data, {"type", "default"});
    const auto type = ReadAs<std::string>(data.json().IsString() ? data : data["type"]);
    // Only a trigger is told apart from the rest. Bool, int and float are checked as names here,
    // but are all stored as a float.
    parameter.isTrigger = type == "trigger";
    if (!parameter.isTrigger && type != "bool" && type != "int" && type != "float") data.Fail("unknown type \"" + type + "\"");
    // A default of true becomes 1 and false becomes 0, which suits conditions, as they compare
    // with numbers.
    if (const auto initial = data.json().IsString() ? std::nullopt : data.Find("default"))
        parameter.initial = initial->json().IsBool() ? static_cast<float>(initial->Bool()) : ReadAs<float>(*initial);
    return parameter;
}

// Packs a value of any property into four floats. A single number counts for all three axes, so a
// scale of 2 becomes (2, 2, 2, 0). A rotation is stored as x, y, z, w, the order in which Rig
// reads and writes it.
Vec4 ReadKeyValue(const DataReader& data, Property property) {
    if (property != Property::Rotation) return {data.json().IsNumber() ? Vec3(ReadAs<float>(data)) : ReadAs<Vec3>(data), 0};
    const auto rotation = ReadAs<Quat>(data);
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Clip ReadKeyframes(const std::string& name, const DataReader& data) {
    AllowOnly(data, {"nodes", "linear"});
    bool isLinear = false;
    ReadOptional(data, "linear", isLinear);
    Clip clip{name};
    ForEachNamed(data, "nodes", [&](const std::string& node, const DataReader& properties) {
        AllowOnly(properties, {"position", "rotation", "scale"});
        for (const auto& named :
             {std::pair{"position", Property::Position}, {"rotation", Property::Rotation}, {"scale", Property::Scale}}) {
            Track track{node, named.second, 0, isLinear ? Track::Interpolation::Linear : Track::Interpolation::Eased};
            ForEach(properties, named.first, [&](const DataReader& key) {
                if (key.size() != 2) key.Fail("expected [seconds, value]");
                const auto time = ReadAs<float>(key.Element(0));
                // Equal times are accepted and only a step back fails: 0, 0.5, 0.5 passes, while
                // 0, 0.5, 0.4 does not.
                if (!track.times.empty() && time < track.times.back()) key.Fail("times must rise");
                track.times.push_back(time);
                track.values.push_back(ReadKeyValue(key.Element(1), track.property));
            });
            // A property that the node leaves out gives a track without keys. It is dropped here,
            // so it never claims a channel.
            if (!track.times.empty()) clip.tracks.push_back(std::move(track));
        }
    });
    return clip;
}

/// Turns the names in a controller's file into places in its lists.
class Reader {
public:
    AnimatorController Read(const DataReader& data) {
        AllowOnly(data, {"clips", "keyframes", "parameters", "start", "states", "any"});
        ForEach(data, "clips", [&](const DataReader& path) { AddClipsOf(path); });
        // Comes after the models' clips, so a clip written out here replaces one of the same name
        // from a model.
        ForEachNamed(data, "keyframes",
                     [&](const auto& name, const auto& keys) { _clips[name] = std::make_shared<Clip>(ReadKeyframes(name, keys)); });
        ForEachNamed(data, "parameters",
                     [&](const auto& name, const auto& type) { _controller.parameters.push_back(ReadParameter(name, type)); });

        const DataReader states = data["states"];
        // All names go in before any transition is read, so a transition may lead to a state
        // further down the file. The list does not grow after this.
        for (const auto& [name, state] : states.members()) _controller.states.push_back({name});
        if (_controller.states.empty()) states.Fail("there must be a state");
        if (const auto start = data.Find("start")) _controller.start = StateNamed(*start);

        // Each entry is read once and copied to every state except the one it leads to. With the
        // states idle, run and hit, an entry leading to hit goes to idle and run. The copies stand
        // before a state's own transitions, which ReadState appends later.
        ForEach(data, "any", [&](const DataReader& entry) {
            const AnimatorTransition transition = ReadTransition(entry);
            for (AnimatorState& state : _controller.states)
                if (&state != &_controller.states[transition.to]) state.transitions.push_back(transition);
        });
        for (AnimatorState& state : _controller.states) ReadState(states[state.name], state);
        // Moves the result out, so a Reader is good for one reading only.
        return std::move(_controller);
    }

private:
    void AddClipsOf(const DataReader& path) {
        const auto model = ReadAs<std::shared_ptr<const Model>>(path);
        if (!model) path.Fail("expected the path of a model");
        // The pointer leads to the clip but shares ownership of the whole model, which therefore
        // stays alive as long as the clip is in use. When two models have a clip of the same name,
        // the later one wins.
        for (const Clip& clip : model->clips) _clips[clip.name] = std::shared_ptr<const Clip>(model, &clip);
    }

    void ReadState(const DataReader& data, AnimatorState& state) {
        AllowOnly(data, {"clip", "blend", "loop", "speed", "speedParameter", "events", "behaviours", "transitions"});
        if (const auto blend = data.Find("blend")) ReadBlend(*blend, state);
        // Without a blend, or with one that lists no clips, the state's own "clip" becomes its
        // single motion. A state therefore has at least one motion, and a "clip" beside a filled
        // blend is not looked at.
        if (state.motions.empty()) state.motions.push_back(ReadMotion(data));
        ReadOptional(data, "loop", state.loop);
        ReadOptional(data, "speed", state.speed);
        if (const auto name = data.Find("speedParameter")) state.speedParameter = ParameterNamed(*name, name->String());
        ForEach(data, "events", [&](const DataReader& event) {
            AllowOnly(event, {"at", "name"});
            state.events.push_back({ReadFraction(event["at"]), event["name"].String()});
        });
        ForEach(data, "behaviours", [&](const DataReader& name) {
            state.behaviours.push_back(StateBehaviour::Find(name.String()));
            if (!state.behaviours.back()) name.Fail("unknown behaviour \"" + name.String() + "\"");
        });
        ForEach(data, "transitions", [&](const DataReader& transition) { state.transitions.push_back(ReadTransition(transition)); });

        // The phases that matter in this state, in rising order: its end, its events and the exit
        // times, where a transition without one counts as 1. An event at 0.3 and transitions at
        // 0.8 and without a time give 0.3, 0.8, 1, 1. This must follow the reading of events and
        // transitions.
        state.marks = {1};
        for (const AnimatorState::Event& event : state.events) state.marks.push_back(event.at);
        for (const AnimatorTransition& transition : state.transitions) state.marks.push_back(transition.exitTime.value_or(1));
        std::ranges::sort(state.marks);
    }

    void ReadBlend(const DataReader& data, AnimatorState& state) {
        AllowOnly(data, {"parameter", "clips"});
        state.blendParameter = ParameterNamed(data, data["parameter"].String());
        ForEach(data, "clips", [&](const DataReader& entry) {
            AllowOnly(entry, {"at", "clip"});
            state.motions.push_back(ReadMotion(entry));
            ReadValue(entry["at"], state.motions.back().at);
        });
        // The file may list the clips in any order. Entries at the same place may end up either
        // way round.
        std::ranges::sort(state.motions, {}, &AnimatorState::Motion::at);
    }

    AnimatorState::Motion ReadMotion(const DataReader& data) {
        const auto name = data.Find("clip");
        // A state may have no clip. It gets an empty one, so the code below and Rig need no check
        // for null.
        if (!name) return {std::make_shared<Clip>()};
        const auto found = _clips.find(name->String());
        if (found == _clips.end()) name->Fail("there is no clip \"" + name->String() + "\"");

        AnimatorState::Motion motion{found->second};
        // A clip without length leaves the duration at the default of Motion.
        if (const float duration = motion.clip->Duration(); duration > 0) motion.duration = duration;
        auto& channels = _controller.channels;
        for (const Track& track : motion.clip->tracks) {
            const AnimatorController::Channel channel{track.node, track.property, track.shape};
            // The channels are shared by all clips of the controller, and entry i here belongs to
            // track i of the clip. A search without a match gives the size of the list, which is
            // the index the new channel gets on the next line: with 3 channels, a new one becomes
            // number 3, and a later track with the same node, property and shape finds 3 again.
            motion.channels.push_back(std::ranges::find(channels, channel) - channels.begin());
            if (motion.channels.back() == channels.size()) channels.push_back(channel);
        }
        return motion;
    }

    AnimatorTransition ReadTransition(const DataReader& data) const {
        AllowOnly(data, {"to", "when", "exitTime", "fade"});
        AnimatorTransition transition{StateNamed(data["to"])};
        ForEach(data, "when", [&](const DataReader& condition) { transition.conditions.push_back(ReadCondition(condition)); });
        if (const auto exitTime = data.Find("exitTime")) transition.exitTime = ReadFraction(*exitTime);
        ReadOptional(data, "fade", transition.fade);
        return transition;
    }

    // Three forms are understood: "grounded" holds when the parameter is not 0, "!grounded" when
    // it is 0, and "speed > 0.1" compares. The parts are split at spaces, so "speed>0.1" is taken
    // for the name of a parameter.
    Condition ReadCondition(const DataReader& data) const {
        static const std::map<std::string, Test> TESTS{{"==", Test::Equal},       {"!=", Test::NotEqual}, {"<", Test::Less},
                                                       {"<=", Test::LessOrEqual}, {">", Test::Greater},   {">=", Test::GreaterOrEqual}};
        std::istringstream words(data.String());
        std::string name, test;
        words >> name;
        if (!(words >> test)) {
            const bool isNegated = name.starts_with('!');
            return {ParameterNamed(data, name.substr(isNegated ? 1 : 0)), isNegated ? Test::Equal : Test::NotEqual, 0};
        }
        float value = 0;
        // The stream has reached its end only if the number is the last thing in the text, so
        // anything after it fails, even a space.
        if (!TESTS.contains(test) || !(words >> value) || !words.eof()) data.Fail("expected a condition such as \"speed > 0.1\"");
        return {ParameterNamed(data, name), TESTS.at(test), value};
    }

    // The place only serves the error message, which should point at the field that used the name.
    std::size_t ParameterNamed(const DataReader& place, const std::string& name) const {
        const auto parameter = _controller.FindParameter(name);
        if (!parameter) place.Fail("there is no parameter \"" + name + "\"");
        return *parameter;
    }

    // Usable only once Read has entered the names of all states.
    std::size_t StateNamed(const DataReader& name) const {
        const auto found = std::ranges::find(_controller.states, name.String(), &AnimatorState::name);
        if (found == _controller.states.end()) name.Fail("there is no state \"" + name.String() + "\"");
        return found - _controller.states.begin();
    }

    AnimatorController _controller;
    std::map<std::string, std::shared_ptr<const Clip>> _clips;
};

} // namespace

AnimatorController ReadController(const DataReader& data) {
    return Reader().Read(data);
}

} // namespace engine
