/*
 * Both Play overloads and ShowNativeObj store their settings through Prepare and end in Host,
 * which clears the previous object and its timer before it shows the new one. A duration above
 * zero adds a timer that leads to OnPlayEnd.
 */
#include "ui/effects/PrefabEffect.h"

#include "foundation/assets/AssetManager.h"
#include "foundation/base/TimeManager.h"

namespace pumvale {

void PrefabEffect::Play(const engine::Prefab& prefab, engine::Action calleEnd, float durSec, engine::Vec2 standSize, bool autoRemove) {
    Prepare(std::move(calleEnd), durSec, standSize, autoRemove);
    _strPath.clear();
    _objPrefab = prefab;
    Show();
}

void PrefabEffect::Play(std::string_view strPrefabPath, engine::Action calleEnd, float durSec, engine::Vec2 standSize, bool autoRemove) {
    Prepare(std::move(calleEnd), durSec, standSize, autoRemove);
    _strPath = strPrefabPath;
    _objPrefab = {};
    Show();
}

void PrefabEffect::ShowNativeObj(engine::SceneObject& object, engine::Vec2 standSize, bool autoRemove) {
    Prepare({}, -1, standSize, autoRemove);
    Host(object);
}

void PrefabEffect::Prepare(engine::Action calleEnd, float durSec, engine::Vec2 standSize, bool autoRemove) {
    calleeComplete = std::move(calleEnd);
    _durSec = durSec;
    _sizeStand = standSize;
    _autoRemove = autoRemove;
}

void PrefabEffect::Show() {
    InitEffectPrefab();
    // Without its picture an effect still ends, since a reward may be waiting for that.
    Host(_objPrefab ? _objPrefab.Instantiate() : engine::SceneObject::Create("MissingEffect"));
    if (_durSec > 0) TimeManager::Add(_durSec, {this, &PrefabEffect::OnPlayEnd});
}

void PrefabEffect::InitEffectPrefab() {
    // A template that is already set wins over the path. The loaded one is kept, so a later Show
    // does not load it again.
    if (!_objPrefab && !_strPath.empty()) _objPrefab = AssetManager::LoadNow<engine::Prefab>(_strPath);
}

void PrefabEffect::Host(engine::SceneObject& object) {
    // Clears the timer of the previous run, which would otherwise end this object early. Show adds
    // its own timer after Host for the same reason.
    Stop(false);
    SetVisible(true);
    gpHolder->SetVisible(true);
    gpHolder->SetNativeObject(&object);
    object.SetLocalScale(FittedScale());
}

void PrefabEffect::Stop(bool hide) {
    TimeManager::Remove({this, &PrefabEffect::OnPlayEnd}, true);
    gpHolder->SetNativeObject(nullptr);
    if (hide) SetVisible(false);
}

engine::Vec3 PrefabEffect::FittedScale() const {
    // A stand size of about zero would be a divisor of zero below.
    if (glm::dot(_sizeStand, _sizeStand) < 1e-10f) return engine::Vec3(fixRatio);
    // With a ratio of 100, a width of 200 and a stand width of 2, x becomes 100 * 200 / 2 = 10000.
    // Depth has no stand size and takes the scale of the width.
    const engine::Vec2 fitted = fixRatio * size() / _sizeStand;
    return {fitted.x, fitted.y, fitted.x};
}

void PrefabEffect::OnPlayEnd() {
    if (_autoRemove) {
        Stop(true);
        if (autoDispose && parent()) Dispose();
    }
    calleeComplete();
}

} // namespace pumvale
