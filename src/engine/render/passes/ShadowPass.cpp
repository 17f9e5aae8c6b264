/*
 * Fits a square box along the sun's axes around what the camera sees, and keeps two depth maps of
 * it. Casters that are resident go into the still map, whose regions are copied to the final map
 * before the moving casters are drawn on top. Cover comes first and decides whether the box must
 * move; Draw then uses up that decision. Between frames the pass remembers the footprints of the
 * still casters and the region of the moving ones, so that just the changed places are drawn
 * again.
 */
#include "engine/render/passes/ShadowPass.h"

#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/passes/Shaders.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

namespace engine {

namespace {

constexpr int MAP_SIZE = 1024;
/// The outermost texels stay clear, so that all beyond the map is lit.
constexpr gl::Region INSIDE{{1, 1}, {MAP_SIZE - 1, MAP_SIZE - 1}};
/// The map is this much wider than needed, so that the camera can travel a while before it has to follow.
constexpr float SLACK = 1.25f;
// Must stay above the widest box that MoveTo can choose, which is 1.25 times the need, rounded up
// by at most a third of a doubling: about 1.57. Otherwise the map would move again in each frame.
constexpr float MOST_SLACK = 2;
/// How far towards the sun, beyond what is in sight, something may stand and still cast its shadow.
constexpr float CASTER_REACH = 40;

/// The box, along the sun's axes, around the part of the camera's view that is near enough and within the scenery's heights.
Bounds SeenPart(const View& camera, const Bounds& scenery, float distance, const Mat4& worldToSun) {
    const Mat4 clipToWorld = glm::inverse(camera.worldToClip());
    const auto unproject = [&](Vec2 corner, float z) {
        const Vec4 point = clipToWorld * Vec4(corner, z, 1);
        return Vec3(point) / point.w;
    };
    std::array<Vec3, 4> nears{}, fars{};
    constexpr std::array<Vec2, 4> CORNERS{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    for (std::size_t i = 0; i < 4; ++i) {
        nears[i] = unproject(CORNERS[i], -1);
        const Vec3 ray = unproject(CORNERS[i], 1) - nears[i];
        // Cuts the ray at the shadow distance: with a ray 100 deep and a distance of 40 it keeps
        // 0.4 of it. The 1 stops it from going past the far plane.
        fars[i] = nears[i] + ray * std::min(distance / camera.DepthOf(ray), 1.0f);
    }

    Bounds seen;
    const auto addEdge = [&](Vec3 from, Vec3 to) {
        if (std::max(from.y, to.y) < scenery.min.y || std::min(from.y, to.y) > scenery.max.y) return;
        for (const Vec3 end : {from, to}) {
            const float height = glm::clamp(end.y, scenery.min.y, scenery.max.y);
            // Slides an end that is too high or too low along the edge. From y 10 to -10, with
            // scenery from 0 to 4, the ends move to 0.3 and 0.5 of the way. A level edge never
            // gets to the division, as it is either skipped above or needs no sliding.
            const Vec3 point = height == end.y ? end : glm::mix(from, to, (height - from.y) / (to.y - from.y));
            seen.Add(Vec3(worldToSun * Vec4(point, 1)));
        }
    };
    // The twelve edges are enough, since cutting the view at two heights leaves no corner that is
    // not on one of them.
    for (std::size_t i = 0; i < 4; ++i) {
        addEdge(nears[i], fars[i]);
        addEdge(nears[i], nears[(i + 1) % 4]);
        addEdge(fars[i], fars[(i + 1) % 4]);
    }
    const Bounds all = scenery.Transformed(worldToSun);
    // Where the two boxes do not overlap, min exceeds max on some axis, which tells Cover that
    // nothing needs a shadow.
    return {glm::max(seen.min, all.min), glm::min(seen.max, all.max)};
}

float WidthOf(const Bounds& box) {
    // At least 1, so that neither the logarithm in MoveTo nor the size of a texel meets a zero.
    // Depth does not count, as it takes no texels.
    return std::max({box.max.x - box.min.x, box.max.y - box.min.y, 1.0f});
}

View SunView(const Bounds& box, Quat rotation) {
    // Smaller z is nearer the sun, so the reach for casters is taken off the near side.
    const Mat4 projection = glm::orthoLH_NO(box.min.x, box.max.x, box.min.y, box.max.y, box.min.z - CASTER_REACH, box.max.z);
    return {projection * glm::mat4_cast(glm::conjugate(rotation)), Vec4(rotation * -FORWARD, 0), rotation};
}

} // namespace

ShadowPass::ShadowPass()
    : _program(shaders::DEPTH_VERTEX, shaders::DEPTH_FRAGMENT), _stillMap(gl::Target::Kind::Shadow, IVec2(MAP_SIZE)),
      _map(gl::Target::Kind::Shadow, IVec2(MAP_SIZE)) {}

bool ShadowPass::Cover(const View& camera, const Bounds& scenery, const Lighting& lighting) {
    if (lighting.shadowDistance <= 0 || scenery.empty()) return false;
    const Quat rotation = LookRotation(-lighting.sun);
    const Bounds needed = SeenPart(camera, scenery, lighting.shadowDistance, glm::mat4_cast(glm::conjugate(rotation)));
    if (!glm::all(glm::lessThanEqual(needed.min, needed.max))) return false;

    const bool isCovered = glm::all(glm::lessThanEqual(_box.min, needed.min)) && glm::all(glm::lessThanEqual(needed.max, _box.max));
    // The box also moves when it is far wider than needed, as its texels would then be needlessly
    // coarse.
    if (!isCovered || rotation != _rotation || WidthOf(_box) > WidthOf(needed) * MOST_SLACK) {
        _rotation = rotation;
        MoveTo(needed);
    }
    return true;
}

void ShadowPass::MoveTo(const Bounds& needed) {
    // Few widths, and moves by whole texels, keep the shadows' edges from jumping.
    constexpr float WIDTHS_PER_DOUBLING = 3;
    // A need of 20 becomes 25 with slack, and then the next third of a doubling, 2^(14/3) or about
    // 25.4. A need that changes a little thus mostly gives the same width.
    const float width = std::exp2(std::ceil(std::log2(WidthOf(needed) * SLACK) * WIDTHS_PER_DOUBLING) / WIDTHS_PER_DOUBLING);
    const float texel = width / MAP_SIZE;
    // Rounding shifts the centre by half a texel at most, which the slack in width and the extra
    // quarter in depth take up.
    _box = Bounds::Around(glm::round(needed.center() / texel) * texel, {width / 2, width / 2, needed.halfSize().z + width / 4});
    _view = SunView(_box, _rotation);
    _hasMoved = true;
}

void ShadowPass::Draw(std::span<const DrawItem> casters) {
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the casters' depths away from the sun, more so on steep slopes, so that surfaces do
    // not shade themselves.
    glPolygonOffset(1.5f, 4);
    _program.Use();
    _program.Set("worldToClip", _map.Fit(_view.worldToClip()));

    // Called once for each drawing, as it resets the moved flag and replaces the remembered
    // footprints.
    const gl::Region stale = FindStaleRegion(casters);
    if (!stale.empty()) {
        _stillMap.Bind();
        // The scissor also limits the clear, so the rest of the still map keeps its depths.
        stale.Scissor();
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(casters, true, stale);
    }

    // Last frame's moving casters have to be wiped from the final map even if nothing moves now.
    gl::Region restored = std::exchange(_movingRegion, {});
    restored.Add(stale);
    // The copy has to come before the moving casters are drawn, or it would erase them.
    _stillMap.CopyTo(_map, restored);
    for (const DrawItem& item : casters)
        if (!item.isResident) _movingRegion.Add(RegionOf(item.baked->bounds()));
    if (!_movingRegion.empty()) {
        _map.Bind();
        DrawCasters(casters, false, _movingRegion);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

Mat4 ShadowPass::WorldToMap() const {
    // Takes clip space's -1 to 1 to the 0 to 1 of textures: -1 * 0.5 + 0.5 = 0.
    return ComposeMatrix(Vec3(0.5f), NO_ROTATION, Vec3(0.5f)) * _view.worldToClip();
}

float ShadowPass::texelSize() const {
    return WidthOf(_box) / MAP_SIZE;
}

gl::Region ShadowPass::RegionOf(const Bounds& bounds) const {
    return _map.RegionOf(bounds.Transformed(_view.worldToClip()));
}

gl::Region ShadowPass::FindStaleRegion(std::span<const DrawItem> casters) {
    _nextFootprints.clear();
    for (const DrawItem& item : casters)
        if (item.isResident) _nextFootprints.push_back({item.baked->bakeId(), RegionOf(item.baked->bounds())});
    // Both lists must be in order of id for the binary search below.
    std::ranges::sort(_nextFootprints, {}, &Footprint::bakeId);

    gl::Region stale = std::exchange(_hasMoved, false) ? _map.whole() : gl::Region{};
    const auto addMissing = [&](const std::vector<Footprint>& these, const std::vector<Footprint>& from) {
        for (const Footprint& footprint : these)
            if (!std::ranges::binary_search(from, footprint.bakeId, {}, &Footprint::bakeId)) stale.Add(footprint.region);
    };
    // The first call finds casters that have gone, the second those that are new. A caster with a
    // new bake id counts as both, so its old place and its new one are drawn again.
    addMissing(_footprints, _nextFootprints);
    addMissing(_nextFootprints, _footprints);
    std::swap(_footprints, _nextFootprints);
    return stale;
}

void ShadowPass::DrawCasters(std::span<const DrawItem> casters, bool resident, const gl::Region& region) {
    region.Intersection(INSIDE).Scissor();
    const auto along = [&](IVec2 texel, float z) { return Vec3(Vec2(_box.min) + Vec2(texel) * texelSize(), z); };
    // A narrower sun view, for just this region, lets Select leave out triangles that cannot touch
    // it.
    const View part = SunView({along(region.min, _box.min.z), along(region.max, _box.max.z)}, _rotation);

    const gl::Geometry* geometry = nullptr;
    _indices.clear();
    for (const DrawItem& item : casters) {
        if (item.isResident != resident) continue;
        // Items of one kind share a geometry, the resident or the streamed one, so any of them can
        // supply it for the single call.
        geometry = item.geometry;
        for (int slot = 0; slot < item.renderer->materialCount(); ++slot) {
            const Material& material = *item.renderer->material(slot);
            if (material.castShadow && !material.transparent) item.Select(slot, part, FacesOf(material), _indices);
        }
    }
    if (geometry) geometry->Draw(_indices);
}

} // namespace engine
