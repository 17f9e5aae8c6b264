/*
 * Gives each test a temporary assets folder with one generated model, and turns texts into files
 * there that the engine loads by name. Step runs time, animators and particles without drawing.
 */
#include "engine/render/FigureTest.h"

#include "engine/animation/Animator.h"
#include "engine/base/Resources.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/FigureFile.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"

#include <fmt/core.h>

#include <fstream>

namespace engine::test {

FigureTest::FigureTest() {
    Resources::SetRoot(_folder.path());
    RegisterRenderComponents();
    Write("figure.glb", FigureFile().Bytes());
}

FigureTest::~FigureTest() {
    // Objects are cleared and freed before the resources that they may still use.
    Scene::Clear();
    FreeEndedObjects();
    Resources::UnloadAll();
}

void FigureTest::Write(std::string_view file, std::string_view content) {
    std::ofstream(_folder.path() / file, std::ios::binary) << content;
}

SceneObject& FigureTest::Make(std::string_view prefab) {
    // A new number for each call keeps a later prefab from overwriting an earlier one's file.
    const std::string name = fmt::format("prefab{}", ++_prefabCount);
    Write(name + ".json", prefab);
    return Prefab::Load(name).Instantiate();
}

void FigureTest::Step(int frames, float seconds) {
    for (int frame = 0; frame < frames; ++frame) {
        Time::BeginFrame(seconds);
        Animator::UpdateAll();
        ParticleSystem::UpdateAll();
    }
}

} // namespace engine::test
