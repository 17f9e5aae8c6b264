/*
 * Gathers what one picture shows, in steps that must start with Begin: it stores the view, layers
 * and stage and the sorted lists that the later steps search. Begin also poses and lists the
 * candidates, Bake turns these into draw items and shadow casters, and Paint fills a canvas. The
 * view is kept by pointer, so it has to outlive Bake and Paint.
 */
#include "engine/render/passes/SceneSurvey.h"

#include "engine/render/BlobShadow.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasStage.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Poser.h"

#include <algorithm>

namespace engine {

namespace {

template <class T>
void ListCarriers(std::vector<const SceneObject*>& objects) {
    // Sorted by address, which is what the binary search in NearestAmong relies on.
    objects.clear();
    T::ForEachRunning([&](const T& component) { objects.push_back(&component.object()); });
    std::ranges::sort(objects);
}

/// The object itself or its nearest ancestor that is in the sorted list; null when none is.
const SceneObject* NearestAmong(const SceneObject& object, const std::vector<const SceneObject*>& sorted) {
    // With an empty list there is nothing to find, so the climb through the parents is skipped.
    const SceneObject* candidate = sorted.empty() ? nullptr : &object;
    while (candidate && !std::ranges::binary_search(sorted, candidate)) candidate = candidate->parent();
    return candidate;
}

} // namespace

void SceneSurvey::Begin(const View& view, LayerMask layers, const CanvasStage* stage) {
    _view = &view;
    _layers = layers;
    _stage = stage ? &stage->object() : nullptr;
    ListCarriers<CanvasStage>(_stages);
    ListCarriers<BlobShadow>(_blobs);

    // Posing comes before the meshes are listed, so that their bounds are asked for in the new
    // pose.
    Poser::ForEachRunning([&](Poser& poser) {
        const Bounds reach = Bounds::Around(Vec3(0), Vec3(poser.reach)).Transformed(poser.transform().worldMatrix());
        // Outside any stage NearestAmong gives null, which equals the null `_stage` of an ordinary
        // picture, so one comparison serves both cases.
        if (view.Sees(reach) && NearestAmong(poser.object(), _stages) == _stage) poser.Pose();
    });

    _candidates.clear();
    _scenery = {};
    MeshRenderer::ForEachRunning([&](MeshRenderer& renderer) {
        if (!renderer.mesh() || !Belongs(renderer.object())) return;
        const Bounds bounds = renderer.bounds();
        // Meshes out of sight are listed too, as their shadows may still fall into the picture.
        const Candidate& candidate = _candidates.emplace_back(Candidate{&renderer, bounds, view.Sees(bounds)});
        if (candidate.isSeen) _scenery.Add(bounds);
    });
}

void SceneSurvey::Bake(VertexStore& store, const View* sun) {
    _items.clear();
    _casters.clear();
    // The dot product of this with a box's half size is how far the box reaches from its centre
    // along the view. For a direction of (0.6, 0, 0.8) and a half size of (1, 1, 2) that is 0.6 +
    // 1.6 = 2.2.
    const Vec3 depthPerSize = glm::abs(_view->rotation() * FORWARD);
    store.Begin();
    _wanted.clear();
    for (const Candidate& candidate : _candidates) {
        const bool casts = sun && sun->Sees(candidate.bounds) && CastsShadow(*candidate.renderer);
        if (!candidate.isSeen && !casts) continue;
        store.Add(*candidate.renderer, _stage ? CanvasStage::OUTLINE_SCALE : 1);
        // Pushed in step with the store's requests; the loop below pairs the two by index, as the
        // store returns one item for each request in the same order.
        _wanted.push_back({candidate.isSeen, casts});
    }
    const std::span baked = store.End();
    for (std::size_t i = 0; i < baked.size(); ++i) {
        DrawItem item = baked[i];
        const Bounds& exact = item.baked->bounds();
        if (exact.empty()) continue;
        // Sorting by the far end puts floors and walls behind what stands in front of them.
        item.depth = _view->DepthOf(exact.center()) + glm::dot(depthPerSize, exact.halfSize());
        if (_wanted[i].first) _items.push_back(item);
        if (_wanted[i].second) _casters.push_back(item);
    }
    std::ranges::stable_sort(_items, {}, &DrawItem::depth);
}

void SceneSurvey::Paint(Canvas& canvas) {
    _painters.clear();
    Painter::ForEachRunning([&](Painter& painter) {
        if (Belongs(painter.object())) _painters.push_back(&painter);
    });
    // Lower orders paint first, and within an order the negated depth puts the farthest first, so
    // that nearer ones cover them.
    std::ranges::stable_sort(
        _painters, {}, [&](const Painter* painter) { return std::pair(painter->order, -_view->DepthOf(painter->transform().position())); });
    canvas.Clear();
    for (Painter* painter : _painters) painter->Paint(canvas, *_view);
}

bool SceneSurvey::Belongs(const SceneObject& object) const {
    return _layers.Contains(object.layer) && NearestAmong(object, _stages) == _stage;
}

bool SceneSurvey::CastsShadow(const MeshRenderer& renderer) const {
    bool anySurface = false;
    for (int slot = 0; slot < renderer.materialCount(); ++slot)
        anySurface |= renderer.material(slot)->castShadow && !renderer.material(slot)->transparent;
    // One solid casting material is enough. A blob shadow on the object or above it rules the mesh
    // out, so it does not get two shadows.
    return anySurface && renderer.castShadow && !NearestAmong(renderer.object(), _blobs);
}

} // namespace engine
