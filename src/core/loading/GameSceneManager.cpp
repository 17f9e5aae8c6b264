/*
 * Records both scene names, starts the load and then cleans the world UI stage.
 */
#include "core/loading/GameSceneManager.h"

#include "core/loading/SceneAsyncLoad.h"
#include "foundation/ui/QuonWorldUIStageBase.h"

namespace pumvale {

void GameSceneManager::LoadSceneAsync(std::string sceneName, const calleeVoid& onLoadStart, calleeVoid onLoadComplete,
                                      bool allowSceneActivation) {
    // Both names are set before `onLoadStart`, so that callback already sees the new scene as
    // current.
    previousSceneName = engine::Scene::activeName();
    _currentSceneName = sceneName;
    onLoadStart();

    const auto finish = [onLoadComplete = std::move(onLoadComplete)] {
        onLoadComplete();
        // Reads the name when the load finishes, not when it was requested.
        onSceneLoadComplete(_currentSceneName);
    };
    SceneAsyncLoad::LoadScene(std::move(sceneName), calleeVoid::Unowned(finish), allowSceneActivation);
    if (const auto stage = QuonWorldUIStageBase::inst()) stage->CleanStageBeforeLoadScene();
}

} // namespace pumvale
