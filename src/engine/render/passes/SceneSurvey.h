#pragma once

#include "engine/render/passes/VertexStore.h"
#include "engine/scene/Layers.h"

#include <vector>

namespace engine {

class Canvas;
class CanvasStage;
class Painter;
class SceneObject;

/// Finds what there is to draw in one picture: a camera's, or that of a stage in the UI.
class SceneSurvey {
public:
    /// Poses what may be in sight and lists the meshes. With a stage only what is under it counts, and without one only what is under none.
    void Begin(const View& view, LayerMask layers, const CanvasStage* stage);
    /// Around the meshes in sight.
    const Bounds& scenery() const { return _scenery; }

    /// Bakes the meshes in sight, and those whose shadows the sun's view (if any) takes in.
    void Bake(VertexStore& store, const View* sun);
    /// From near to far.
    const std::vector<DrawItem>& items() const { return _items; }
    const std::vector<DrawItem>& casters() const { return _casters; }

    /// Clears the canvas and lets the painters fill it.
    void Paint(Canvas& canvas);

private:
    struct Candidate {
        MeshRenderer* renderer;
        Bounds bounds;
        bool isSeen;
    };

    bool Belongs(const SceneObject& object) const;
    bool CastsShadow(const MeshRenderer& renderer) const;

    const View* _view = nullptr;
    LayerMask _layers;
    const SceneObject* _stage = nullptr;
    /// The objects that carry stages, and blob shadows; sorted.
    std::vector<const SceneObject*> _stages;
    std::vector<const SceneObject*> _blobs;

    std::vector<Candidate> _candidates;
    /// For each item that the store is asked for: whether it is seen, and whether it casts a shadow in the sun's view.
    std::vector<std::pair<bool, bool>> _wanted;
    Bounds _scenery;
    std::vector<DrawItem> _items;
    std::vector<DrawItem> _casters;
    std::vector<Painter*> _painters;
};

} // namespace engine
