#include "core/loading/SceneAsyncLoad.h"

#include "foundation/base/Core.h"

namespace pumvale {
namespace {

/// What the engine reports for a scene that is read and waits to take over.
constexpr float READY_PROGRESS = 0.9f;

} // namespace

void SceneAsyncLoad::LoadScene(std::string sceneName, engine::Action onComplete, bool allowSceneActivation, engine::LoadMode mode) {
    _progress = 0;
    _allowActivation = allowSceneActivation;
    Core::inst()->StartRoutine(Load(std::move(sceneName), std::move(onComplete), mode));
}

void SceneAsyncLoad::SetAllowSceneActivation(bool allow) {
    _allowActivation = allow; // Kept for a load that is still in its opening pause.
    if (_async) _async->allowActivation = allow;
}

engine::Routine SceneAsyncLoad::Load(std::string sceneName, engine::Action onComplete, engine::LoadMode mode) {
    co_await engine::WaitRealSeconds(minLoadTime);
    const std::shared_ptr<engine::SceneLoad> load = _async = engine::Scene::LoadAsync(sceneName, mode);
    load->allowActivation = _allowActivation;
    while (!load->isDone && load->error.empty()) {
        co_await engine::NextFrame();
        _progress = std::nearbyint(engine::Clamp01(load->progress / READY_PROGRESS) * 100) / 100;
    }
    if (_async == load) _async = nullptr;
    if (load->isDone) onComplete();
}

} // namespace pumvale
