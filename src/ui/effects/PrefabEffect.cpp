#include "ui/effects/PrefabEffect.h"

#include "foundation/assets/AssetManager.h"
#include "foundation/base/TimeManager.h"

namespace pumvale {

void PrefabEffect::Play(const engine::Prefab& prefab, engine::Action calleEnd, float durSec, engine::Vec2 standSize, bool autoRemove) {
    // Without its picture an effect still ends, since a reward may be waiting for that.
    ShowNativeObj(prefab ? prefab.Instantiate() : engine::SceneObject::Create("MissingEffect"), standSize, autoRemove);
    calleeComplete = std::move(calleEnd);
    if (durSec > 0) TimeManager::Add(durSec, {this, &PrefabEffect::OnPlayEnd});
}

void PrefabEffect::Play(std::string_view strPrefabPath, engine::Action calleEnd, float durSec, engine::Vec2 standSize, bool autoRemove) {
    Play(AssetManager::LoadNow<engine::Prefab>(strPrefabPath), std::move(calleEnd), durSec, standSize, autoRemove);
}

void PrefabEffect::ShowNativeObj(engine::SceneObject& object, engine::Vec2 standSize, bool autoRemove) {
    Stop(true);
    calleeComplete = {};
    _autoRemove = autoRemove;

    SetVisible(true);
    gpHolder->SetVisible(true);
    gpHolder->SetNativeObject(&object);
    object.SetLocalScale(FittedScale(standSize));
}

void PrefabEffect::Stop(bool hide) {
    TimeManager::Remove({this, &PrefabEffect::OnPlayEnd}, true);
    gpHolder->SetNativeObject(nullptr);
    if (hide) SetVisible(false);
}

engine::Vec3 PrefabEffect::FittedScale(engine::Vec2 standSize) const {
    if (glm::dot(standSize, standSize) < 1e-10f) return engine::Vec3(fixRatio);
    const engine::Vec2 fitted = fixRatio * size() / standSize;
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
