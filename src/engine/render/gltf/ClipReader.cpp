/*
 * Turns one glTF animation into a clip of tracks with converted values. ReadClip goes through the
 * channels in order, and AddTracks reads each one's times and values and appends its tracks. A
 * channel for shape weights yields one track per shape, any other just one. A fault in any channel
 * throws out of ReadClip, so no partial clip is returned.
 */
#include "engine/render/gltf/ClipReader.h"

#include "engine/render/gltf/Accessors.h"
#include "engine/render/gltf/MeshReader.h"

#include <fmt/core.h>
#include <tiny_gltf.h>

#include <algorithm>

namespace engine::gltf {

namespace {

using Property = Track::Property;

Property PropertyNamed(const std::string& path) {
    if (path == "translation") return Property::Position;
    if (path == "rotation") return Property::Rotation;
    if (path == "scale") return Property::Scale;
    if (path == "weights") return Property::Shape;
    throw DataError(fmt::format("\"{}\" cannot be animated", path));
}

Vec4 Convert(Property property, Vec4 value) {
    switch (property) {
    case Property::Position: return {ToWorldAxes(value), 0};
    // Negating y and z gives the same turn as seen with the x axis mirrored.
    case Property::Rotation: return {value.x, -value.y, -value.z, value.w};
    case Property::Scale: return {Vec3(value), 0};
    // Weights become percentages: 0.5 turns into 50.
    case Property::Shape: return {value.x * 100, 0, 0, 0};
    }
    return value;
}

void AddTracks(const tinygltf::Model& file, const tinygltf::AnimationChannel& channel, const tinygltf::AnimationSampler& sampler,
               Clip& clip) {
    Track track{.node = Element(file.nodes, channel.target_node, "node").name, .property = PropertyNamed(channel.target_path)};
    for (const Vec4& time : ReadAccessor(file, sampler.input)) track.times.push_back(time.x);
    // Equal neighbouring times pass; only a step backwards is refused.
    if (track.times.empty() || !std::ranges::is_sorted(track.times)) throw DataError("its times do not rise");
    if (sampler.interpolation == "STEP") track.interpolation = Track::Interpolation::Step;

    // A spline's keys come between two tangents, for which easing stands in.
    const bool isSpline = sampler.interpolation == "CUBICSPLINE";
    if (isSpline) track.interpolation = Track::Interpolation::Eased;
    const std::size_t entriesPerKey = isSpline ? 3 : 1;
    const std::vector<Vec4> values = ReadAccessor(file, sampler.output);
    // Two keys with 6 plain weights give 3 lanes. With 7 weights the division still gives 3, and
    // the check below catches the remainder.
    const std::size_t lanes = track.property == Property::Shape ? values.size() / (track.times.size() * entriesPerKey) : 1;
    if (values.size() != track.times.size() * entriesPerKey * lanes) throw DataError("its values do not match its times");

    for (std::size_t lane = 0; lane < lanes; ++lane) {
        Track& added = clip.tracks.emplace_back(track);
        added.shape = static_cast<int>(lane);
        // Values are ordered by key, then by tangent or value, then by lane. Half of 3 picks the
        // middle entry of a spline: with 2 lanes, key 1 of lane 0 is at (3 + 1) * 2 = 8. Without a
        // spline the half is 0.
        for (std::size_t key = 0; key < track.times.size(); ++key)
            added.values.push_back(Convert(track.property, values[(key * entriesPerKey + entriesPerKey / 2) * lanes + lane]));
    }
}

} // namespace

Clip ReadClip(const tinygltf::Model& file, const tinygltf::Animation& animation) {
    Clip clip{animation.name};
    for (std::size_t i = 0; i < animation.channels.size(); ++i) {
        const tinygltf::AnimationChannel& channel = animation.channels[i];
        // The sampler is looked up inside the call, so a bad index is also reported with its
        // channel.
        Within(fmt::format("channel {}", i),
               [&] { AddTracks(file, channel, Element(animation.samplers, channel.sampler, "sampler"), clip); });
    }
    return clip;
}

} // namespace engine::gltf
