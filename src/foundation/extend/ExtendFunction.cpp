/*
 * Converts points between the world and the UI, finds where lines cross boxes, picks from lists of
 * scene objects and shortens large numbers for display. Nothing is stored between calls: the
 * functions work on their arguments and, for coordinates and visibility, on the main camera or the
 * UI root. The choices among childless objects all go through `GetNoChlidListTransform`.
 */
#include "foundation/extend/ExtendFunction.h"

#include "engine/base/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "foundation/extend/QuonTransformExt.h"
#include "foundation/extend/Vectors.h"
#include "foundation/ui/Toolkit.h"
#include "foundation/ui/UITool.h"
#include "foundation/ui/UnitCvtUtil.h"

#include <fmt/format.h>

namespace pumvale::ExtendFunction {

using engine::SceneObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using namespace QuonVector3Ext;

Vec2 WorldToUI(Vec3 world) {
    return WorldToUI(world, ui::Stage::root());
}

Vec2 WorldToUI(Vec3 world, const ui::Widget& root) {
    return root.GlobalToLocal(UnitCvtUtil::WorldPos2GlobalPos(world));
}

Vec3 UIToWorld(Vec2 xy, Vec3 position) {
    const engine::Ref camera = engine::Camera::Main();
    return UITool::UILocalPosToWorldPos(ui::Stage::root(), xy, glm::distance(camera->transform().position(), position));
}

bool IsVisibleInCamera(const engine::Collider& collider) {
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Shape shape = collider.WorldShape();
    // Tests a box around the shape's centre, not the exact shape. Without a main camera nothing
    // counts as visible.
    return camera && camera->view().Sees(engine::Bounds::Around(shape.center, shape.Reach()));
}

std::optional<Vec3> ClosestPointOnBoundsSurface(const engine::Bounds& bounds, const Ray& ray) {
    if (ray.direction == Vec3(0)) return std::nullopt;
    // Both are distances along the ray in multiples of `direction`, narrowed axis by axis to the
    // stretch that lies inside the box. For x from 1 to 3 and a ray from the origin along (1, 0,
    // 0), they become 1 and 3, and the result is (1, 0, 0). From (2, 0, 0) they become -1 and 1,
    // which gives the same point, now behind the origin.
    float enters = std::numeric_limits<float>::lowest(), leaves = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = bounds.min[axis] - ray.origin[axis], toMax = bounds.max[axis] - ray.origin[axis];
        if (const float step = ray.direction[axis]; step != 0) {
            // A negative direction reaches the max face first, hence the min and max of the two
            // quotients.
            enters = std::max(enters, std::min(toMin / step, toMax / step));
            leaves = std::min(leaves, std::max(toMin / step, toMax / step));
        } else if (toMin > 0 || toMax < 0) {
            // The ray runs parallel to these two faces and outside them, so it can never enter.
            return std::nullopt;
        }
    }
    // Either the ray leaves one pair of faces before it has entered another, or the whole box lies
    // behind it.
    if (enters > leaves || leaves < 0) return std::nullopt;
    return ray.origin + ray.direction * enters;
}

std::optional<Vec3> ClosestPointOnBoundsSurface(const engine::Bounds& bounds, Vec3 startPoint, Vec3 targetPoint) {
    return ClosestPointOnBoundsSurface(bounds, {startPoint, engine::Normalized(startPoint - targetPoint)});
}

Vec2 CalculateIntersectionBetter(Vec3 /*position*/, float x, float y, float width, float height) {
    const Vec2 center(width / 2, height / 2);
    const Vec2 offset = Vec2(x, y) - center;
    // Covers the vertical line and the centre itself, which would otherwise end in a division by
    // zero below.
    if (offset.x == 0) return {center.x, offset.y > 0 ? height : 0};

    // Compares the slope of the line with that of the diagonal, multiplied out to avoid a
    // division. With a size of 200 by 100 and the point (130, 90), the offset is (30, 40) and 8000
    // > 3000, so the line leaves at y = 100 and x = 100 + 30 * 50 / 40 = 137.5.
    const bool hitsTopOrBottom = std::abs(offset.y) * width > std::abs(offset.x) * height;
    if (hitsTopOrBottom) return {center.x + offset.x * center.y / std::abs(offset.y), offset.y > 0 ? height : 0};
    return {offset.x > 0 ? width : 0, center.y + center.x * offset.y / std::abs(offset.x)};
}

Vec3 RandomVector3(float range) {
    return QuonRandomExt::RdmPos(engine::Bounds::Around(Vec3(0), Vec3(range)));
}

std::optional<Transforms> GetNoChlidListTransform(const Transforms& list) {
    if (list.empty()) return std::nullopt;
    Transforms childless = list;
    // Null entries go as well. A list with only parents therefore gives an empty list and a count
    // of 0, not -1.
    std::erase_if(childless, [](const SceneObject* object) { return !object || object->childCount() > 0; });
    return childless;
}

int GetNoChlidTransformCount(const Transforms& list) {
    const std::optional<Transforms> childless = GetNoChlidListTransform(list);
    return childless ? static_cast<int>(childless->size()) : -1;
}

SceneObject* GetNoChlidTransform(const Transforms& list) {
    const Transforms childless = GetNoChlidListTransform(list).value_or(Transforms());
    return childless.empty() ? nullptr : childless.front().get();
}

// Draws from the list as it is, so a null entry can be chosen too; the childless variant has
// filtered those out.
SceneObject* GetTransformRandom(const Transforms& list) {
    return list.empty() ? nullptr : list[engine::Random::Range(0, static_cast<int>(list.size()))].get();
}

SceneObject* GetNoChlidTransformRandom(const Transforms& list) {
    return GetTransformRandom(GetNoChlidListTransform(list).value_or(Transforms()));
}

// Like the setters below, reads the whole vector, replaces one component and writes it back.
void SetPositionX(Transform& transform, float value) {
    transform.SetPosition(WithX(transform.position(), value));
}

void SetPositionY(Transform& transform, float value) {
    transform.SetPosition(WithY(transform.position(), value));
}

void SetPositionZ(Transform& transform, float value) {
    transform.SetPosition(WithZ(transform.position(), value));
}

void SetLocalPositionX(Transform& transform, float value) {
    transform.SetLocalPosition(WithX(transform.localPosition(), value));
}

void SetLocalPositionY(Transform& transform, float value) {
    transform.SetLocalPosition(WithY(transform.localPosition(), value));
}

void SetLocalPositionZ(Transform& transform, float value) {
    transform.SetLocalPosition(WithZ(transform.localPosition(), value));
}

void SetEulerAnglesX(Transform& transform, float value) {
    transform.SetEulerAngles(WithX(transform.eulerAngles(), value));
}

void SetEulerAnglesY(Transform& transform, float value) {
    transform.SetEulerAngles(WithY(transform.eulerAngles(), value));
}

void SetEulerAnglesZ(Transform& transform, float value) {
    transform.SetEulerAngles(WithZ(transform.eulerAngles(), value));
}

void SetLocalEulerAnglesX(Transform& transform, float value) {
    transform.SetLocalEulerAngles(WithX(transform.localEulerAngles(), value));
}

void SetLocalEulerAnglesY(Transform& transform, float value) {
    transform.SetLocalEulerAngles(WithY(transform.localEulerAngles(), value));
}

void SetLocalEulerAnglesZ(Transform& transform, float value) {
    transform.SetLocalEulerAngles(WithZ(transform.localEulerAngles(), value));
}

void ResetPosition(Transform& transform, bool isLoacl) {
    QuonTransformExt::ResetLocal(transform);
    // Has to follow the local reset, which would overwrite the world placement. The local scale of
    // 1 remains.
    if (!isLoacl) transform.SetPositionAndRotation(Vec3(0), engine::NO_ROTATION);
}

std::string ParseJsonFile(std::string_view jsonFilePath) {
    return engine::Resources::Require<engine::TextAsset>(jsonFilePath)->text;
}

std::string TransUnit(std::int64_t value, int showCount) {
    // Largest first, so that the first unit not above the value is the right one. Negative values
    // and those below 1000 match none and are printed in full.
    constexpr std::pair<std::int64_t, char> UNITS[] = {{1'000'000'000'000, 'T'}, {1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}};
    for (const auto& [unit, letter] : UNITS) {
        if (value < unit) continue;
        const auto wholeDigits = static_cast<int>(std::to_string(value / unit).size());
        // Shifts the last wanted digit to the ones place, where `trunc` cuts off the rest. 1234567
        // with a `showCount` of 3 has one whole digit, so the factor is 100 and 123.4567 becomes
        // 1.23. With fewer digits wanted than there are whole ones, the factor is below 1: 123456
        // with a count of 2 gives "120K".
        const auto factor = static_cast<float>(std::pow(10, showCount - wholeDigits));
        const float shown = std::trunc(static_cast<float>(value) / static_cast<float>(unit) * factor) / factor;
        // Seven significant digits hide the rounding noise of a float, and `g` drops trailing
        // zeros: "1.5M", not "1.50M".
        return fmt::format("{:.7g}{}", shown, letter);
    }
    return std::to_string(value);
}

} // namespace pumvale::ExtendFunction
