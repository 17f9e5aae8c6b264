#pragma once

#include "engine/scene/Scene.h"

namespace pumvale {

/// Loads a scene over several frames, on `Core`, and tells how far it has come.
class SceneAsyncLoad {
public:
    /// The pause before a load begins, in seconds.
    static constexpr float minLoadTime = 0.5f;

    /// A scene that cannot be loaded is an error of the engine's, and `onComplete` is not called.
    static void LoadScene(std::string sceneName, engine::Action onComplete, bool allowSceneActivation,
                          engine::LoadMode mode = engine::LoadMode::Single);
    /// Lets the load that is under way take over, or holds it back.
    static void SetAllowSceneActivation(bool allow);
    /// From 0 to 1 in hundredths; 1 while a scene that is ready is held back.
    static float progress() { return _progress; }

private:
    static engine::Routine Load(std::string sceneName, engine::Action onComplete, engine::LoadMode mode);

    static inline float _progress = 0;
    static inline bool _allowActivation = true;
    static inline std::shared_ptr<engine::SceneLoad> _async;
};

} // namespace pumvale
