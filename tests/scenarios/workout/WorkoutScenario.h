#pragma once

#include "bots/WorkoutPlayer.h"
#include "core/machine/FitnessModelControl.h"
#include "core/state/GameManager.h"
#include "engine/scene/Scene.h"
#include "foundation/storage/PrefsJsonUtil.h"
#include "scenarios/Scenario.h"

namespace pumvale {

/// The real workout, played by touch. What a test stores before `Start` is the save that the game starts from.
class WorkoutScenario : public test::Scenario, protected bots::WorkoutPlayer {
protected:
    WorkoutScenario() : WorkoutPlayer(driver) {}
    using Scenario::Do;
    using WorkoutPlayer::IsShown;

    void Start() { StartUp(); }
    static GameManager& game() { return *GameManager::inst(); }

    static void SaveLevels(int money, int hand, int foot) { PrefsJsonUtil::SetList("button_lv", std::vector{money, hand, foot}); }
    static std::optional<std::vector<int>> SavedList(std::string_view key) { return PrefsJsonUtil::GetList<int>(key); }

    /// The names of the active objects that carry a `T`.
    template <class T>
    static std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const T* component : engine::Scene::FindComponents<T>()) names.push_back(component->object().name);
        return names;
    }
};

} // namespace pumvale
