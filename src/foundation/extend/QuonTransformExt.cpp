/*
 * Changes single components of a transform, copies placement from one object to another, and
 * searches or clears the tree below an object. The setters read the current vector, replace one
 * component and write it back. `SyncGlobal` combines position and rotation with either a copied
 * local scale or the world scale matched by `AglinScale`. The searches visit an object before its
 * children.
 */
#include "foundation/extend/QuonTransformExt.h"

#include "foundation/extend/Vectors.h"

namespace pumvale::QuonTransformExt {

using engine::SceneObject;
using engine::Transform;
using namespace QuonVector3Ext;

void SetX(Transform& t, float x) {
    t.SetPosition(WithX(t.position(), x));
}

void SetZ(Transform& t, float z) {
    t.SetPosition(WithZ(t.position(), z));
}

void SetLocalX(Transform& t, float x) {
    t.SetLocalPosition(WithX(t.localPosition(), x));
}

void SetLocalY(Transform& t, float y) {
    t.SetLocalPosition(WithY(t.localPosition(), y));
}

void SetLocalZ(Transform& t, float z) {
    t.SetLocalPosition(WithZ(t.localPosition(), z));
}

void SetLocalScaleY(Transform& t, float y) {
    t.SetLocalScale(WithY(t.localScale(), y));
}

void SetLocalRotX(Transform& t, float x) {
    t.SetLocalEulerAngles(WithX(t.localEulerAngles(), x));
}

void SetLocalRotY(Transform& t, float y) {
    t.SetLocalEulerAngles(WithY(t.localEulerAngles(), y));
}

void AddY(Transform& t, float y) {
    t.Translate({0, y, 0});
}

void AddRotY(Transform& t, float y) {
    // `fmod` keeps the sign: 350 + 20 gives 10, but 10 - 30 gives -20 and not 340.
    SetLocalRotY(t, std::fmod(t.localEulerAngles().y + y, 360.0f));
}

void SyncGlobalPosAndFacing(Transform& source, const Transform& target) {
    source.SetPositionAndRotation(target.position(), target.rotation());
}

void SyncGlobal(SceneObject& source, const SceneObject& target, bool useLocalScale) {
    SyncGlobalPosAndFacing(source, target);
    if (useLocalScale)
        source.SetLocalScale(target.localScale());
    else
        AglinScale(source, target);
}

void SyncLocal(Transform& source, const Transform& target) {
    source.SetLocalPosition(target.localPosition());
    source.SetLocalRotation(target.localRotation());
    source.SetLocalScale(target.localScale());
}

void AglinScale(SceneObject& tfObj, const SceneObject& tfTgt) {
    const engine::Vec3 wanted = tfTgt.worldScale();
    // With a local scale of 1, the world scale read next is what the parents contribute. If they
    // contribute 2 and 6 is wanted, the local scale becomes 3.
    tfObj.SetLocalScale(1);
    const engine::Vec3 inherited = tfObj.worldScale();
    tfObj.SetLocalScale(wanted / (inherited + Mask01(inherited))); // Under a flattened parent any scale will do.
}

void ResetLocal(Transform& t) {
    t.SetLocalPosition(engine::Vec3(0));
    t.SetLocalRotation(engine::NO_ROTATION);
    t.SetLocalScale(1);
}

SceneObject* Walk2Find(SceneObject& source, const Match& match) {
    if (match(source)) return &source;
    for (SceneObject* child : source.children())
        if (SceneObject* found = Walk2Find(*child, match)) return found;
    return nullptr;
}

SceneObject* Walk2Find(SceneObject& source, std::string_view name) {
    return Walk2Find(source, [name](const SceneObject& candidate) { return candidate.name == name; });
}

std::vector<SceneObject*> Walk2FindAll(SceneObject& source, const Match& match, bool searchChildIfMatch) {
    std::vector<SceneObject*> found;
    if (match(source)) found.push_back(&source);
    // At this point `found` can hold only `source` itself. Without `searchChildIfMatch` a match
    // therefore hides its own descendants, while its siblings are still searched.
    if (found.empty() || searchChildIfMatch)
        for (SceneObject* child : source.children())
            std::ranges::copy(Walk2FindAll(*child, match, searchChildIfMatch), std::back_inserter(found));
    return found;
}

bool IsElder(const SceneObject& s, const SceneObject& t) {
    return &s != &t && s.IsChildOf(t);
}

void DestroyChildrens(SceneObject& t) {
    // Backwards, so that the remaining indices hold even if a child leaves the list at once.
    for (int i = t.childCount() - 1; i >= 0; --i) t.child(i).Destroy();
}

void DestroyChildrensImmediate(SceneObject& t) {
    // A copy, because immediate destruction can change the child list during the walk. Destroying
    // one child may also take another with it, so each reference is checked before use.
    const std::vector<engine::Ref<SceneObject>> lastFirst(t.children().rbegin(), t.children().rend());
    for (const auto& child : lastFirst)
        if (child) child->DestroyImmediate();
}

} // namespace pumvale::QuonTransformExt
