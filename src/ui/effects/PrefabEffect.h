#pragma once

#include "engine/scene/Prefab.h"
#include "engine/scene/SceneObject.h"
#include "foundation/ui/Toolkit.h"

#include <string_view>

namespace pumvale {

/// Shows a 3D object, usually a particle effect, inside a window, for a while or until it is replaced.
/// A stand size is the size for which the object was made, and fits it to this component; zero leaves it unfitted.
class PrefabEffect : public ui::Panel {
public:
    ui::Child<ui::Graph> gpHolder{this, "gpHolder"};

    /// UI units for each of the object's.
    float fixRatio = 100;
    /// An effect that removes itself at its end takes this component along.
    bool autoDispose = false;
    engine::Action calleeComplete;

    /// A duration that is not above zero has no end.
    void Play(const engine::Prefab& prefab, engine::Action calleEnd = {}, float durSec = -1, engine::Vec2 standSize = {0, 0},
              bool autoRemove = true);
    void Play(std::string_view strPrefabPath, engine::Action calleEnd, float durSec, engine::Vec2 standSize, bool autoRemove);
    /// Takes over an object that exists already.
    void ShowNativeObj(engine::SceneObject& object, engine::Vec2 standSize, bool autoRemove);
    /// Starts the last template that was played from its beginning.
    void Show();
    void Stop(bool hide);

    engine::SceneObject* FetchNativeObject() const { return gpHolder->nativeObject(); }

    template <class T>
    T* GetComponentFromNative() const {
        const engine::SceneObject* object = FetchNativeObject();
        return object ? object->GetComponentInChildren<T>() : nullptr;
    }

private:
    void Prepare(engine::Action calleEnd, float durSec, engine::Vec2 standSize, bool autoRemove);
    void InitEffectPrefab();
    void Host(engine::SceneObject& object);
    engine::Vec3 FittedScale() const;
    void OnPlayEnd();

    /// Where the template is loaded from when none is set.
    std::string _strPath;
    engine::Prefab _objPrefab;
    float _durSec = -1;
    engine::Vec2 _sizeStand{0};
    bool _autoRemove = true;
};

} // namespace pumvale
