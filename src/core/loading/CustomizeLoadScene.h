#pragma once

#include "foundation/base/SingletonMonoBase.h"

namespace pumvale {

/// The game's scenes, each named as its file is.
enum class SceneType { Pumvale };

/// Holds the name of the game's scene, across scene loads.
class CustomizeLoadScene final : public SingletonMonoBase<CustomizeLoadScene> {
public:
    SceneType sceneType = SceneType::Pumvale;

    std::string SceneName() const { return std::string(engine::EnumName(sceneType)); }

    void Describe(engine::Fields& field) override { field("sceneType", sceneType); }

protected:
    void OnWake() override {
        _isHegemony = true;
        SingletonMonoBase::OnWake();
    }
};

} // namespace pumvale
