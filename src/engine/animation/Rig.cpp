/*
 * Carries the poses of a controller's states over to scene objects. The constructor finds the
 * object for each channel and records its rest value; then Add is called for each state that
 * plays, and Apply writes the result. Targets, rest and pose are parallel lists with one entry per
 * channel, so a channel's index is valid in all of them.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"

#include <map>

namespace engine {

namespace {

using Channel = AnimatorController::Channel;
using Property = Track::Property;
using Nodes = std::map<std::string_view, SceneObject*>;

// Walks depth first, and emplace keeps the first object met under a name. A child with an Animator
// of its own can still be driven, but what lies beneath it is left to that animator.
void CollectNodes(const SceneObject& parent, Nodes& nodes) {
    for (SceneObject* child : parent.children()) {
        nodes.emplace(child->name, child);
        if (!child->GetComponent<Animator>()) CollectNodes(*child, nodes);
    }
}

Vec4 Read(const SceneObject& object, const Channel& channel) {
    switch (channel.property) {
    case Property::Position: return {object.localPosition(), 0};
    case Property::Scale: return {object.localScale(), 0};
    case Property::Rotation: {
        const Quat rotation = object.localRotation();
        return {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    case Property::Shape: {
        const auto* renderer = object.GetComponent<MeshRenderer>();
        return {renderer ? renderer->ShapeWeight(channel.shape) : 0, 0, 0, 0};
    }
    }
    return {};
}

// The counterpart of Read. The quaternion's constructor takes w first, while the pose keeps it
// last.
void Write(SceneObject& object, const Channel& channel, Vec4 value) {
    switch (channel.property) {
    case Property::Position: object.SetLocalPosition(value); break;
    case Property::Scale: object.SetLocalScale(Vec3(value)); break;
    case Property::Rotation: object.SetLocalRotation(Quat(value.w, value.x, value.y, value.z)); break;
    case Property::Shape:
        if (auto* renderer = object.GetComponent<MeshRenderer>()) renderer->SetShapeWeight(channel.shape, value.x);
        break;
    }
}

} // namespace

// Keeps a reference to the controller's channels, so the controller must outlive the rig. The node
// "." stands for the root itself.
Rig::Rig(SceneObject& root, const AnimatorController& controller) : _channels(controller.channels) {
    Nodes nodes{{".", &root}};
    CollectNodes(root, nodes);
    for (const Channel& channel : _channels) {
        // For a missing node this lookup gives null. The channel still gets its entries below, so
        // that the indexes keep matching.
        SceneObject* target = nodes[channel.node];
        _targets.emplace_back(target);
        _rest.push_back(target ? Read(*target, channel) : Vec4(0, 0, 0, 1));
    }
    _pose = _rest;
}

// The two static poses keep their storage between calls and are shared by all rigs, so two calls
// must not run at once.
void Rig::Add(const AnimatorState::Blend& blend, float phase, float weight) {
    static Pose first, second;
    Sample(blend.from, phase, first);
    if (blend.share > 0) {
        Sample(blend.to, phase, second);
        Mix(first, second, blend.share);
    }
    // Below 1 part of the earlier pose remains, even that of the last frame, so the first state
    // added needs weight 1 for a fresh start.
    if (weight < 1)
        Mix(_pose, first, weight);
    else
        _pose = first;
}

void Rig::Apply() const {
    constexpr float UNNOTICED = 1e-6f;
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        SceneObject* target = _targets[i];
        if (!target) continue;
        // Rotations are brought back to length 1 before they are compared and written.
        const Vec4 value = _channels[i].property == Property::Rotation ? glm::normalize(_pose[i]) : _pose[i];
        // What is left untouched counts as still, and is cheaper to draw.
        if (glm::distance(value, Read(*target, _channels[i])) > UNNOTICED) Write(*target, _channels[i], value);
    }
}

void Rig::Sample(const AnimatorState::Motion& motion, float phase, Pose& pose) const {
    // Channels that this motion does not drive go back to rest instead of keeping another motion's
    // value.
    pose = _rest;
    for (std::size_t i = 0; i < motion.channels.size(); ++i)
        if (const std::size_t channel = motion.channels[i]; _targets[channel])
            pose[channel] = motion.clip->tracks[i].Sample(phase * motion.duration);
}

void Rig::Mix(Pose& into, const Pose& other, float weight) const {
    for (std::size_t i = 0; i < into.size(); ++i) into[i] = Track::Mix(_channels[i].property, into[i], other[i], weight);
}

} // namespace engine
