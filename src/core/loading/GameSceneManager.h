#pragma once

#include "foundation/base/DelegateDef.h"

namespace pumvale {

/// Switches from one scene to another, and remembers the names of both.
class GameSceneManager {
public:
    static inline std::string previousSceneName;
    /// Raised with the new scene's name, after the caller's own callback.
    static inline Multicast<calleeStr2Void> onSceneLoadComplete;

    /// From the moment that its load is asked for.
    static const std::string& currentSceneName() { return _currentSceneName; }

    /// Without `allowSceneActivation` the new scene waits for `SceneAsyncLoad::SetAllowSceneActivation`.
    static void LoadSceneAsync(std::string sceneName, const calleeVoid& onLoadStart = {}, calleeVoid onLoadComplete = {},
                               bool allowSceneActivation = true);

private:
    static inline std::string _currentSceneName;
};

} // namespace pumvale
