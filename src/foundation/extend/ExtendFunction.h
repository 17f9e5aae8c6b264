#pragma once

#include "engine/render/View.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extend/Collections.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace engine {
class Collider;
namespace ui {
class Widget;
}
} // namespace engine

/// The game's own helpers for geometry, UI coordinates, lists of objects and text.
namespace pumvale::ExtendFunction {

struct Ray {
    engine::Vec3 origin{0};
    engine::Vec3 direction{0};
};

/// Where the main camera shows a point, in the coordinates of the UI root or of another widget.
engine::Vec2 WorldToUI(engine::Vec3 world);
engine::Vec2 WorldToUI(engine::Vec3 world, const engine::ui::Widget& root);
/// The point under `xy` of the UI root that is as deep as `position` is far from the main camera.
engine::Vec3 UIToWorld(engine::Vec2 xy, engine::Vec3 position);
bool IsVisibleInCamera(const engine::Collider& collider);

/// Where the ray's line enters the box, which is behind its origin when that is inside; nothing when the ray misses.
std::optional<engine::Vec3> ClosestPointOnBoundsSurface(const engine::Bounds& bounds, const Ray& ray);
/// The same for the ray from `startPoint` that leads away from `targetPoint`.
std::optional<engine::Vec3> ClosestPointOnBoundsSurface(const engine::Bounds& bounds, engine::Vec3 startPoint, engine::Vec3 targetPoint);
/// Where the line from a rectangle's centre through (x, y) leaves it. For the centre itself that is (width / 2, 0).
engine::Vec2 CalculateIntersectionBetter(engine::Vec3 position, float x, float y, float width, float height);
engine::Vec3 RandomVector3(float range);

using Transforms = std::vector<engine::Ref<engine::SceneObject>>;

template <class T>
bool NonNullRefAndCountGreater(const std::vector<T>& list, int greaterThenCount) {
    return std::ssize(list) > greaterThenCount;
}

inline bool NoEmptyAndCountGreaterThen(const Transforms& list, int greaterThenCount) {
    return NonNullRefAndCountGreater(list, greaterThenCount);
}

/// Those that have no children. An empty list gives nothing, and a count of -1.
std::optional<Transforms> GetNoChlidListTransform(const Transforms& list);
int GetNoChlidTransformCount(const Transforms& list);
/// These give null when there is none to choose.
engine::SceneObject* GetNoChlidTransform(const Transforms& list);
engine::SceneObject* GetTransformRandom(const Transforms& list);
engine::SceneObject* GetNoChlidTransformRandom(const Transforms& list);

template <class T>
std::vector<T> SelectRandomItems(std::vector<T> list, int numItemsToSelect) {
    if (numItemsToSelect < 0 || numItemsToSelect > std::ssize(list)) throw std::out_of_range("Cannot select that many items");
    QuonListExtend::Shuffle(list);
    list.erase(list.begin() + numItemsToSelect, list.end());
    return list;
}

void SetPositionX(engine::Transform& transform, float value);
void SetPositionY(engine::Transform& transform, float value);
void SetPositionZ(engine::Transform& transform, float value);
void SetLocalPositionX(engine::Transform& transform, float value);
void SetLocalPositionY(engine::Transform& transform, float value);
void SetLocalPositionZ(engine::Transform& transform, float value);
void SetEulerAnglesX(engine::Transform& transform, float value);
void SetEulerAnglesY(engine::Transform& transform, float value);
void SetEulerAnglesZ(engine::Transform& transform, float value);
void SetLocalEulerAnglesX(engine::Transform& transform, float value);
void SetLocalEulerAnglesY(engine::Transform& transform, float value);
void SetLocalEulerAnglesZ(engine::Transform& transform, float value);
/// No offset and no rotation, within its parent or in the world, and a local scale of 1.
void ResetPosition(engine::Transform& transform, bool isLoacl);

/// The text of a resource. Throws `engine::DataError` when there is none.
std::string ParseJsonFile(std::string_view jsonFilePath);
/// The value in K, M, B or T, cut off after `showCount` digits: "1.23M".
std::string TransUnit(std::int64_t value, int showCount);

} // namespace pumvale::ExtendFunction
