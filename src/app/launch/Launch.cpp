/*
 * Carries out the steps that `Main.cpp` calls in order: `Prepare` sets the globals, the assets and
 * the save, `Start` loads the first scene, and `Stop` ends the services before the engine.
 */
#include "app/launch/Launch.h"

#include "app/components/Components.h"
#include "engine/app/Application.h"
#include "engine/app/Desktop.h"
#include "engine/app/Frame.h"
#include "engine/base/DataError.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/ui/text/Fonts.h"
#include "platform/Services.h"

namespace pumvale {
namespace {

// Set in `Prepare`, so `isGym` answers false until then.
bool gymMode = false;

// Tries the places in order and returns the first that is a folder. From `build/debug/bin`,
// `../../../assets` leads to `assets` at the top of the source tree; `canonical` takes the `..`
// parts out.
std::filesystem::path FindAssets() {
    // Installed; or in the source tree, from build/<preset>/bin.
    for (const char* place : {"../share/pumvale", "../../../assets"})
        if (const auto folder = engine::desktop::ProgramFolder() / place; is_directory(folder)) return canonical(folder);
    throw engine::DataError("the assets were not found beside the program: name their folder with --assets");
}

} // namespace

void Launch::Prepare(const LaunchOptions& options) {
    gymMode = options.gym;
    engine::desktop::TuneAllocator();
    engine::Application::version = PUMVALE_VERSION;
    engine::Application::dataFolder = options.dataFolder;
    engine::Application::locale = options.locale;
    engine::Random::Seed(options.seed);
    engine::Resources::SetRoot(options.assets.empty() ? FindAssets() : options.assets);
    engine::Settings::Open(options.saveFile());
    RegisterComponents();
}

void Launch::Start() {
    // A file that the game needs and cannot read ends it, rather than leave it stuck or broken.
    engine::Scene::onLoadFailed = &engine::Application::Fail;
    // Both hooks are set before anything is loaded, so that a failure in the very first scene
    // reaches them.
    engine::Log::onDataErrorUnhandled = &engine::Application::Fail;
    try {
        engine::ui::Fonts::Require();
        platform::StartServices();
        engine::Scene::Load("Boot");
    } catch (const engine::DataError& error) {
        engine::Application::Fail(error.what());
    }
}

void Launch::Stop() {
    platform::StopServices();
    engine::ShutDown();
}

bool Launch::isGym() {
    return gymMode;
}

} // namespace pumvale
