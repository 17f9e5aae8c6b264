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
#include <unistd.h>

#include <fstream>

namespace engine::test {

FigureTest::FigureTest() : _folder(std::filesystem::temp_directory_path() / fmt::format("pumvale-figure-{}", getpid())) {
    std::filesystem::create_directories(_folder);
    Resources::SetRoot(_folder);
    RegisterRenderComponents();
    Write("figure.glb", FigureFile().Bytes());
}

FigureTest::~FigureTest() {
    Scene::Clear();
    FreeEndedObjects();
    Resources::UnloadAll();
    std::filesystem::remove_all(_folder);
}

void FigureTest::Write(std::string_view file, std::string_view content) {
    std::ofstream(_folder / file, std::ios::binary) << content;
}

SceneObject& FigureTest::Make(std::string_view prefab) {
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
