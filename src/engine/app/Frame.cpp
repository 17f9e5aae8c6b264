/*
 * Runs one frame of the game in a fixed order and takes everything down at the end. A frame passes
 * time, hears input, runs the game or only an overlay depending on the pause, and then frees what
 * has ended, even while paused.
 */
#include "engine/app/Frame.h"

#include "engine/ai/Ai.h"
#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/base/Time.h"
#include "engine/camera/CameraBrain.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Steps.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Stage.h"

namespace engine {
namespace {

void RunFixedSteps() {
    // What is left over carries into the next frame. With a fixed step of 0.02 s, a frame of 0.05
    // s runs two steps and leaves 0.01 s owed.
    static float owed = 0;
    owed += Time::delta();
    while (owed >= Time::FIXED_DELTA) {
        Steps::FixedUpdate();
        Physics::Step();
        owed -= Time::FIXED_DELTA;
    }
}

void RunGame() {
    Scene::UpdateLoads();
    Steps::Start();
    RunFixedSteps();
    Steps::Update();
    Routines::Update();
    Tween::UpdateAll();
    Guarded("the UI", ui::Stage::Update);
    Guarded("the trees and agents", UpdateAi);
    Guarded("the animators", Animator::UpdateAll);
    Guarded("the particles", ParticleSystem::UpdateAll);
    // After the animators, so late updates see this frame's poses; the cameras follow last, when
    // the objects have moved.
    Steps::LateUpdate();
    CameraBrain::UpdateAll();
}

} // namespace

void RunFrame(float seconds) {
    Time::Pass(seconds);
    // Game time stands still during a pause, while Time::Pass above still hears of every frame.
    if (!Application::isPaused()) Time::BeginFrame(seconds);
    Guarded("a frame listener", [] { Application::onEveryFrame(); });
    Input::BeginFrame();
    Guarded("a touch", ui::Stage::ProcessInput);

    if (!Application::isPaused())
        RunGame();
    else if (!Application::isPausedFor(PauseReason::Background))
        Guarded("an overlay", [seconds] { ui::Stage::UpdateOverlay(std::min(seconds, Time::MAX_DELTA)); });

    World::Get().DestroyDoomed();
    FreeEndedObjects();
    Settings::EndFrame();
}

void ShutDown() {
    Steps::Quit();
    Guarded("the work queued at the quit", [] { Application::onQuitRunQueued(); });
    Guarded("a payment at the quit", [] { Application::onQuitPayOwed(); });
    Guarded("the last save", [] { Application::onQuitSave(); });
    // Closed first: nothing that the dying objects do may reach the save.
    Settings::Close();

    Guarded("the UI", ui::Stage::Shutdown);
    Scene::Clear();
    // Once more, for anything that objects dying in Scene::Clear may have brought back.
    Guarded("the UI", ui::Stage::Shutdown);
    Routines::Clear();
    Tween::Clear();
    FreeEndedObjects();
    // Last, when the objects that use the resources have been freed.
    Resources::UnloadAll();
}

} // namespace engine
