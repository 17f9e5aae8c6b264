/*
 * Draws widgets as flat pictures standing in the scene. Each child of the root has a display
 * object whose world matrix gives the plane, scale and origin to draw with. `Paint` first gathers
 * the children that are shown, on a visible layer and within the view, then sorts them and draws
 * each with a pen of its own. The root is made on the first enabling and lasts until the component
 * is destroyed.
 */
#include "engine/ui/world/WorldPanel.h"

#include "engine/base/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/Stage.h"
#include "engine/ui/draw/Pen.h"
#include "engine/ui/package/Package.h"
#include "engine/ui/widgets/Panel.h"

namespace engine::ui {

namespace {

/// How many pixels of the screen a short stretch of the world covers.
float PixelsAlong(const View& view, Vec3 from, Vec3 stretch) {
    const Vec4 a = view.worldToClip() * Vec4(from, 1), b = view.worldToClip() * Vec4(from + stretch, 1);
    // Clip space runs from -1 to 1, two units across the screen, hence half the stage size. A
    // point with w of 0 or less is not in front of the camera and cannot be divided; the 0 given
    // then makes `Paint` skip the child.
    return a.w > 0 && b.w > 0 ? glm::length((Vec2(b) / b.w - Vec2(a) / a.w) * Stage::size() / 2.0f) : 0;
}

} // namespace

Panel* WorldPanel::ui() const {
    return _root;
}

Vec3 WorldPanel::WorldToLocal(Vec3 world) const {
    return transform().InverseTransformPoint(world) * Vec3(1, -1, 1);
}

void WorldPanel::Place(Widget& widget, Vec3 world) {
    SceneObject& place = widget.displayObject();
    if (place.parent() != &object()) {
        place.SetParent(&object(), false);
        // `Paint` tests the display object's layer against the camera's mask, so the object must
        // take on the panel's.
        place.layer = object().layer;
    }
    place.SetPosition(world);
    widget.SetPosition(WorldToLocal(world));
}

void WorldPanel::Describe(Fields& field) {
    field("packagePath", packagePath);
    field("order", order);
}

void WorldPanel::Paint(Canvas& canvas, const View& view) {
    if (!_root || !_root->isShown()) return;
    const Camera* camera = Camera::Main();
    _inSight.clear();
    for (Widget* child : _root->children()) {
        const SceneObject* place = child->_displayObject;
        if (!place || !child->isShown() || (camera && !camera->cullingMask.Contains(place->layer))) continue;
        // A generous radius around the object, whichever way it is turned. An unscaled widget of
        // 300 by 400 with no shift has a diagonal of 500, or 5 world units; with 1 added and the
        // sum doubled, the reach is 12.
        const float reach = 2 * (glm::length(child->size() + glm::abs(child->shift())) / UI_UNITS_PER_WORLD_UNIT + 1) *
                            glm::length(Vec3(place->worldMatrix()[0]));
        if (view.Sees(Bounds::Around(place->position(), Vec3(reach)))) _inSight.push_back({child, view.DepthOf(place->position())});
    }
    // Lower sorting orders come first, and within one order the farthest, so nearer widgets cover
    // them: depth 9 is drawn before depth 5. Equal ones keep their child order.
    std::ranges::stable_sort(_inSight, {}, [](const Seen& seen) { return std::pair(seen.widget->sortingOrder(), -seen.depth); });

    for (const auto& [child, depth] : _inSight) {
        const Mat4& place = child->_displayObject->worldMatrix();
        const Vec3 across = Vec3(place[0]) / UI_UNITS_PER_WORLD_UNIT, down = -Vec3(place[1]) / UI_UNITS_PER_WORLD_UNIT;
        // Taking off the child's own x and y cancels its position, so that only the display object
        // decides where it stands.
        const Vec3 corner = Vec3(place[3]) - across * child->x() - down * child->y();
        // A panel seen at a slant is foreshortened along one axis; the larger figure keeps enough
        // detail for the other.
        const float pixelsPerUnit = std::max(PixelsAlong(view, place[3], across), PixelsAlong(view, place[3], down));
        if (pixelsPerUnit > 0) child->Draw(Pen(canvas, {across, down, corner}, pixelsPerUnit, child->sortingOrder() > 0));
    }
}

void WorldPanel::OnEnable() {
    // A later enabling keeps the root and its widgets, and does not raise the event again.
    if (_root) return;
    if (!packagePath.empty()) Package::Add(packagePath);
    _root = Create<Panel>();
    _root->name = object().name;
    _root->PutOnStage();
    OnEnableInPlayMode();
}

void WorldPanel::OnDestroy() {
    if (_root) _root->Dispose();
}

} // namespace engine::ui
