#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>
#include <string_view>
#include <vector>

namespace pumvale {

/// Small operations on the placement and the children of scene objects. Angles are degrees.
namespace QuonTransformExt {

using Match = std::function<bool(engine::SceneObject&)>;

void SetX(engine::Transform& t, float x);
void SetZ(engine::Transform& t, float z);
void SetLocalX(engine::Transform& t, float x);
void SetLocalY(engine::Transform& t, float y);
void SetLocalZ(engine::Transform& t, float z);
void SetLocalScaleY(engine::Transform& t, float y);
void AddY(engine::Transform& t, float y);
void AddRotY(engine::Transform& t, float y);
void SetLocalRotX(engine::Transform& t, float x);
void SetLocalRotY(engine::Transform& t, float y);

/// In all of these the first object takes over from the second.
void SyncGlobalPosAndFacing(engine::Transform& source, const engine::Transform& target);
void SyncGlobal(engine::SceneObject& source, const engine::SceneObject& target, bool useLocalScale = false);
void SyncLocal(engine::Transform& source, const engine::Transform& target);
/// Makes `tfObj` as large in the world as `tfTgt` is.
void AglinScale(engine::SceneObject& tfObj, const engine::SceneObject& tfTgt);
void ResetLocal(engine::Transform& t);

/// The first of `source` and its descendants, depth first, that fits; null when none does.
engine::SceneObject* Walk2Find(engine::SceneObject& source, const Match& match);
engine::SceneObject* Walk2Find(engine::SceneObject& source, std::string_view name);
template <class Wanted>
engine::SceneObject* WalkUntilFind(engine::SceneObject& source, const Wanted& wanted) {
    return Walk2Find(source, wanted);
}
std::vector<engine::SceneObject*> Walk2FindAll(engine::SceneObject& source, const Match& match, bool searchChildIfMatch);

/// Whether `t` is a proper ancestor of `s`.
bool IsElder(const engine::SceneObject& s, const engine::SceneObject& t);
inline bool CheckElder(const engine::SceneObject& s, const engine::SceneObject& t) {
    return IsElder(s, t);
}

void DestroyChildrens(engine::SceneObject& t);
void DestroyChildrensImmediate(engine::SceneObject& t);

} // namespace QuonTransformExt

namespace QuonSceneObjectExtend {
inline void SetLayerIncludeChildren(engine::SceneObject& object, int layer) {
    object.SetLayerWithChildren(layer);
}
} // namespace QuonSceneObjectExtend

} // namespace pumvale
